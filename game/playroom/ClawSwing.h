#pragma once
// The claw hangs from its carriage like a pendulum: when the carriage starts, stops or turns,
// the claw swings the other way and settles, so the grab is never quite where the lever left
// it. Put on the object the claw hangs from; `length` is the rope's length in world units.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ClawSwing : public engine::Component {
public:
    engine::GameObject* carriage = nullptr;  // what the claw hangs from (its x is followed)
    float length = 2.5f;                     // world units
    float damping = 1.6f;                    // 1/s
    float angle = 0;                         // degrees, for the runner
    float pivotX = 0;                        // the carriage's world x, for the runner

    void Start() override;
    void FixedUpdate() override;
    static void Register(engine::ClassBuilder<ClawSwing>& b);

private:
    float omega_ = 0;  // radians per second
    float theta_ = 0;  // radians
    float lastV_ = 0;
};
