#pragma once
// On each companion's root: its taps and its animator's events reach the companion's manager.
// A press starts the poke window over, a tap is a poke; the wish clip opens and closes the
// thought bubble.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class MiniChar : public engine::Component {
public:
    void OnTouchDown(const engine::Touch&) override;
    void OnTouchUpAsButton(const engine::Touch&) override;
    void EDMiniCharThink(int show);
    static void Register(engine::ClassBuilder<MiniChar>& b);
};
