#pragma once
// The interface sounds a mini game plays, from the scene's sound table (UISounds), silent in a
// scene without one; and whether the player turned sound off.
namespace runsounds {

inline constexpr int kClick = 0;
inline constexpr int kConfirm = 1;
inline constexpr int kOpenPanel = 3;
inline constexpr int kWrong = 4;
inline constexpr int kLevelUp = 12;

void click(int number);
bool soundOn();

}  // namespace runsounds
