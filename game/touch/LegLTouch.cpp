#include "game/touch/LegLTouch.h"

#include "game/core/CharacterManager.h"
#include "game/touch/PetTouch.h"

using namespace engine;

void LegLTouch::OnTouchUpAsButton(const Touch&) {
    if (pettouch::blocked() || CharacterManager::Issleeping) return;
    pettouch::play(pounch ? "LegPunch L 1" : "LegPunch L", 0.01f);
    pounch = !pounch;
}

void LegLTouch::Register(ClassBuilder<LegLTouch>& b) {
    b.staticField("pounch", &LegLTouch::pounch);
    b.reset([] { pounch = false; });
}

ZUZU_REGISTER_COMPONENT(LegLTouch)
