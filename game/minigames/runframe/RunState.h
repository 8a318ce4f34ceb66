#pragma once
// The run state every mini game keeps in statics of its manager (one RunState per game), so
// that its pieces on screen can read it and a scene reload finds it where it stood.
struct RunState {
    int Coins = 0;                // working copy of the "Coins" balance
    bool Gameover = false;        // the game-over panel is up
    bool StartGameClick = false;  // a run is in progress
    bool IsPaused = false;        // the pause panel is up
};
