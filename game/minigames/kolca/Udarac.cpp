#include "game/minigames/kolca/Udarac.h"

#include "game/minigames/kolca/CarControl.h"
#include "game/minigames/kolca/KolcaKeys.h"

using namespace engine;

void Udarac::OnTriggerEnter(GameObject* other) {
    if (!other || !CarControl::instance) return;
    if (other->tag == kolca::kTagEnemy || other->tag == kolca::kTagCoin) CarControl::instance->Create();
}

void Udarac::Register(ClassBuilder<Udarac>&) {}

ZUZU_REGISTER_COMPONENT(Udarac)
