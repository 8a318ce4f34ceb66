#pragma once
// The stick figure (our pet, small): its contacts with the platforms, their far ends and the
// diamonds, told apart by the other object's name. Its collider stands above the stick line
// while upright and hangs below it while the figure hangs beneath the stick.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class StickHeroPlayerScript : public engine::Component {
public:
    void OnTriggerEnter(engine::GameObject* other) override;
    static void Register(engine::ClassBuilder<StickHeroPlayerScript>& b);
};
