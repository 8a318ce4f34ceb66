#pragma once
// The store keys of the make-up studio (see game/makeup/MakeUpManager.h for what each holds).
// Values as saves hold them (see game/core/CoreKeys.h).
#include <string_view>

namespace keys {

inline constexpr std::string_view kSelectCurrect = "SelectCurrect";  // int: the slot last chosen for buying

inline constexpr std::string_view kMakeupKeys[] = {kSelectCurrect};

// Keys made of a prefix and more: a face colour ("Makeup" + zone + r/g/b/a), the end of a brush
// rental and its running flag ("timerCountdown_" / "w_" + class + slot).
inline constexpr std::string_view kMakeupKeyPrefixes[] = {"Makeup", "timerCountdown_", "w_"};

// A bought brush: the class (0–4), "  BUYED" and the slot + 1.
constexpr bool isBrushBoughtKey(std::string_view key) {
    return key.size() > 8 && key[0] >= '0' && key[0] <= '4' && key.substr(1, 7) == "  BUYED";
}

}  // namespace keys
