#include "game/minigames/kolca/Unisti1.h"

#include "engine/scene/Engine.h"
#include "game/minigames/kolca/Kretnja.h"

using namespace engine;

void Unisti1::OnTriggerEnter(GameObject* other) {
    if (!other || !other->GetComponent<Kretnja>()) return;  // only what falls
    engine().Destroy(other);
}

void Unisti1::Register(ClassBuilder<Unisti1>&) {}

ZUZU_REGISTER_COMPONENT(Unisti1)
