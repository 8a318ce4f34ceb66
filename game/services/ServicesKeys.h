#pragma once
// The store keys of the services: the coin balance, the native bridge's flags and language,
// and the interstitial counters. Values as saves hold them (see game/core/CoreKeys.h).
#include <string_view>

#include "game/text/TextKeys.h"

namespace keys {

inline constexpr std::string_view kCoins = "Coins";                       // int: the balance
inline constexpr std::string_view kOldCoins = "coins";                    // int: an older balance, added once
inline constexpr std::string_view kDiamant = "Diamant";                   // int: older gems, added once
inline constexpr std::string_view kFirstLaunchCoin = "firstlaunchhcoin";  // int: 1 once the balance was set up
inline constexpr std::string_view kFirstEntryEver = "firstEntryEver";     // int
inline constexpr std::string_view kFirstLaunch = "firstlaunchh";          // int: 1 once the tutorial has ended
inline constexpr std::string_view kIsSelectLang = "IsSelectLang";         // int: 1 the player chose a language

// The interstitial counters of the mini games' game-over screens.
inline constexpr std::string_view kAdCounterClocks = "brojacZaReklameClocks";
inline constexpr std::string_view kAdCounterCircles = "brojacZaReklameCircles";
inline constexpr std::string_view kAdCounterBubbles = "brojacZaReklameBubbles";
inline constexpr std::string_view kAdCounterXOX = "brojacZaReklameXOX";

inline constexpr std::string_view kServicesKeys[] = {
    kCoins,        kOldCoins,    kDiamant,         kFirstLaunchCoin,  kFirstEntryEver,   kLanguage,
    kIsSelectLang, kFirstLaunch, kAdCounterClocks, kAdCounterCircles, kAdCounterBubbles, kAdCounterXOX,
};

}  // namespace keys
