#pragma once
// The bath's floor: a trigger that takes away every falling drop (an object tagged "Water")
// that reaches it, so the shower's drops never pile up.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class DestroyWaterDrops : public engine::Component {
public:
    void OnTriggerEnter(engine::GameObject* other) override;
    static void Register(engine::ClassBuilder<DestroyWaterDrops>&) {}
};
