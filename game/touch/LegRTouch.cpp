#include "game/touch/LegRTouch.h"

#include "game/core/CharacterManager.h"
#include "game/touch/PetTouch.h"

using namespace engine;

void LegRTouch::OnTouchUpAsButton(const Touch&) {
    if (pettouch::blocked() || CharacterManager::Issleeping) return;
    pettouch::play(pounch ? "LegPunch R 1" : "LegPunch R", 0.01f);
    pounch = !pounch;
}

void LegRTouch::Register(ClassBuilder<LegRTouch>& b) {
    b.staticField("pounch", &LegRTouch::pounch);
    b.reset([] { pounch = false; });
}

ZUZU_REGISTER_COMPONENT(LegRTouch)
