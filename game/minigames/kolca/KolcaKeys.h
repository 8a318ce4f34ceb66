#pragma once
// Names the lane car game shares between its components and with the store.
namespace kolca {
inline constexpr const char* kScene = "Kolca";
inline constexpr const char* kHub = "MiniGames";
inline constexpr const char* kCoins = "Coins";
inline constexpr int kCoinsDefault = 0;                         // this game reads a missing balance as 0
inline constexpr const char* kMoneyMiniGame = "MoneyMiniGame";  // the old tally, kept for saves
inline constexpr const char* kVideoId = "zaGameOver";
inline constexpr const char* kTagEnemy = "protivnik";
inline constexpr const char* kTagCoin = "novac";
inline constexpr const char* kTagMarker = "+1";
}  // namespace kolca
