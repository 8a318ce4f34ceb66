#pragma once
// The tic-tac-toe game's own store key (the balance and the interstitial counter are the
// services' keys).
#include <string_view>

namespace keys {

inline constexpr std::string_view kMoneyMiniGame = "MoneyMiniGame";  // int: the tally, written on a loss

inline constexpr std::string_view kTicTacToeKeys[] = {kMoneyMiniGame};

}  // namespace keys
