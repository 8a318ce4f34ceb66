#pragma once
// The store keys of the make-up studio: the face's colours, the brushes bought and rented, the
// slot last chosen for buying. Values as saves hold them (see game/core/CoreKeys.h).
#include <string_view>

namespace keys {

// One colour per face material, each stored as four floats: the key and "r", "g", "b" or "a".
// In the order of the studio's face materials: lips, right and left eye shadow, right and left
// lashes, right and left cheek.
inline constexpr std::string_view kMakeUpColours[] = {"Makeup0",  "Makeupr1", "Makeupl1", "Makeupr2",
                                                      "Makeupl2", "Makeupr3", "Makeupl3"};
inline constexpr std::string_view kSelectCurrect = "SelectCurrect";  // int: the slot last chosen for buying
// Per class and slot: class + kBought + (slot + 1) = 1 bought (two blanks before BUYED);
// kRented + class + slot = 1 while rented; kRentalEnd + class + slot the rental's end (the
// saved-time text form).
inline constexpr std::string_view kBought = "  BUYED";
inline constexpr std::string_view kRented = "w_";
inline constexpr std::string_view kRentalEnd = "timerCountdown_";

inline constexpr std::string_view kMakeUpKeys[] = {kSelectCurrect};

// Whether a key is one of the studio's.
constexpr bool isMakeUpKey(std::string_view key) {
    auto digits = [](std::string_view s) {
        if (s.empty()) return false;
        for (char c : s)
            if (c < '0' || c > '9') return false;
        return true;
    };
    if (key == kSelectCurrect) return true;
    for (std::string_view colour : kMakeUpColours)
        if (key.size() == colour.size() + 1 && key.substr(0, colour.size()) == colour &&
            std::string_view("rgba").find(key.back()) != std::string_view::npos)
            return true;
    if (key.substr(0, kRented.size()) == kRented) return digits(key.substr(kRented.size()));
    if (key.substr(0, kRentalEnd.size()) == kRentalEnd) return digits(key.substr(kRentalEnd.size()));
    auto at = key.find(kBought);
    return at != std::string_view::npos && digits(key.substr(0, at)) && digits(key.substr(at + kBought.size()));
}

}  // namespace keys
