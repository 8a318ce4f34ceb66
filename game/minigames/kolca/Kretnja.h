#pragma once
// On every object that comes down the road: it falls straight toward y = -3 at the game's
// falling speed (CarControl::SpeedPr), which the speed markers raise and the crash stops.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class Kretnja : public engine::Component {
public:
    static constexpr float kBottomY = -3;
    void Update() override;
    static void Register(engine::ClassBuilder<Kretnja>& b);
};
