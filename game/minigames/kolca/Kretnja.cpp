#include "game/minigames/kolca/Kretnja.h"

#include "engine/scene/Engine.h"
#include "game/minigames/kolca/CarControl.h"

using namespace engine;

void Kretnja::Update() {
    GameObject* self = gameObject();
    Vec2 at = self->worldPosition();
    float step = CarControl::SpeedPr * engine().time().deltaTime;
    if (at.y <= kBottomY || step <= 0) return;
    self->setWorldPosition({at.x, at.y - step <= kBottomY ? kBottomY : at.y - step});
}

void Kretnja::Register(ClassBuilder<Kretnja>&) {}

ZUZU_REGISTER_COMPONENT(Kretnja)
