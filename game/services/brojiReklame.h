#pragma once
// The game-over counter of the older mini games: each showing of its game-over screen counts
// one more under the game's key and, for the clocks, circles and tic-tac-toe games, asks for
// an interstitial. The counter is kept but does not pace the requests: every showing asks.
// Exactly one flag is set in the scene; they are tested in the order clocks, circles,
// bubbles, xOx and only the first set one acts.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class brojiReklame : public engine::Component {
public:
    bool clocks = false;
    bool circles = false;
    bool bubbles = false;
    bool xOx = false;
    int gameOverBrojac = 0;  // game-over screens shown for that game (from its key)

    void brojacZaReklame();     // back to 0 once above 2 (bound to controls only)
    void brojacZaReklameBub();  // does nothing (bound to controls only)

    void OnEnable() override;
    static void Register(engine::ClassBuilder<brojiReklame>& b);
};
