#pragma once
// A trigger across the bottom of the road: whatever reaches it has left the drive and is removed.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class Unisti1 : public engine::Component {
public:
    void OnTriggerEnter(engine::GameObject* other) override;
    static void Register(engine::ClassBuilder<Unisti1>& b);
};
