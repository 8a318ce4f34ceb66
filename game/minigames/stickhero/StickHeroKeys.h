#pragma once
// The store keys of the stick bridge game (the balance is keys::kCoins).
#include <string_view>

namespace keys::stickhero {

inline constexpr std::string_view kMusicOn = "musicOn";              // int: non-zero silences the music
inline constexpr std::string_view kEffectsOn = "effectsOn";          // int: non-zero silences the effects
inline constexpr std::string_view kMoneyMiniGame = "MoneyMiniGame";  // int: the doubled score of the last video

}  // namespace keys::stickhero
