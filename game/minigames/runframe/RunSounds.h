#pragma once
// The interface sounds a mini game plays, by name (gamesounds: the scene's sound table, silent in
// a scene without one); and whether the player turned sound off.
#include "game/services/GameSounds.h"

namespace runsounds {

inline constexpr UiSound kClick = UiSound::Click;
inline constexpr UiSound kConfirm = UiSound::Confirm;
inline constexpr UiSound kOpenPanel = UiSound::OpenPanel;
inline constexpr UiSound kWrong = UiSound::Buy;
inline constexpr UiSound kLevelUp = UiSound::Flip;

void click(UiSound sound);
bool soundOn();

}  // namespace runsounds
