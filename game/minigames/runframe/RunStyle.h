#pragma once
// Where one game's run frame parts from the food sorting game's: how a death reaches the
// game-over panel, the music's level, the sound of resuming, which offer asking for the video
// withdraws, and whether leaving from the pause panel reloads the scene. A game returns its
// style from RunFrame::style(); the default is the food game's.
#include "game/minigames/runframe/RunSounds.h"

struct RunStyle {
    enum class Death {
        Dying,          // play goes on for panelAfter seconds of game time, then Gameover and the panel
        DeadThenPanel,  // Gameover at once (play stops), the panel panelAfter seconds later (0: the next frame)
        AtOnce,         // Gameover and the panel in the same step
    };
    Death death = Death::Dying;
    float panelAfter = 0.8f;              // seconds of game time
    float musicVolume = 0.5f;             // the music fades in to this, 1.0 a second
    UiSound resumeSound = runsounds::kClick;  // leaving the pause panel
    bool videoWithdrawsCoinOffer = true;  // false: asking for the video hides the video button instead
    bool quitPanelReloadsScene = true;    // false: the pause panel's way out ends at the start panel
};
