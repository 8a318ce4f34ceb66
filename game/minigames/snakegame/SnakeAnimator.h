#pragma once
// On the pet's animated figure: the animation events of the zig-zag walk's pet clips. The
// splash shows as the pet meets the water (with its sound) and hides when it walks again.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class SnakeAnimator : public engine::Component {
public:
    static constexpr int kSplashSound = 1;

    engine::GameObject* WaterPart = nullptr;  // the splash effect

    void Enablewater(bool i);
    void PlaySound(int i);
    static void Register(engine::ClassBuilder<SnakeAnimator>& b);
};
