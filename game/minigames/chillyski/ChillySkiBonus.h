#pragma once
// A close pass's "+1": rises a little, fades and goes away by itself.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ChillySkiBonus : public engine::Component {
public:
    float life = 0.8f;  // seconds
    float rise = 1.2f;  // world units per second
    void Update() override;
    static void Register(engine::ClassBuilder<ChillySkiBonus>& b);

private:
    float age_ = 0;
};
