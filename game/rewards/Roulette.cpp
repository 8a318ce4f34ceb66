/*
 * Registers the wheel segment's three fields by name, making the component known to the engine.
 */
#include "game/rewards/Roulette.h"

using namespace engine;

void Roulette::Register(ClassBuilder<Roulette>& b) {
    b.field("Room", &Roulette::Room);
    b.field("Class", &Roulette::Class);
    b.field("value", &Roulette::value);
}

ZUZU_REGISTER_COMPONENT(Roulette)
