#pragma once
// One bit of food stuck to the pet's face after a meal. The sink's cloth (its tip, the collider
// named "ColliderTodestory") wipes it off: it squeaks, the toilet meter gains 2.5 if the bit was
// showing, and 0.2 s later it is gone.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
}

class LeftOvers : public engine::Component {
public:
    engine::AudioSource* audiosrc = nullptr;  // its sound; may be null

    void RemoveGmb();

    void Awake() override;
    void OnTriggerEnter(engine::GameObject* other) override;
    static void Register(engine::ClassBuilder<LeftOvers>& b);

private:
    bool wiping_ = false;
};
