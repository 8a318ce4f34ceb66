#pragma once
// A short effect (a burst where the pet died, a puff where a tap hit a rabbit) that takes itself
// away once it has played: its object is destroyed `seconds` of game time after it appeared.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ShortEffect : public engine::Component {
public:
    float seconds = 0.6f;

    void Start() override;
    static void Register(engine::ClassBuilder<ShortEffect>& b);

private:
    engine::Sequence removeLater();
};
