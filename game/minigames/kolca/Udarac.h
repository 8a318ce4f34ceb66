#pragma once
// A trigger across the road above the car: each enemy or coin that passes it orders the next
// object (CarControl::Create), so the road carries a steady stream however fast it falls.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class Udarac : public engine::Component {
public:
    void OnTriggerEnter(engine::GameObject* other) override;
    static void Register(engine::ClassBuilder<Udarac>& b);
};
