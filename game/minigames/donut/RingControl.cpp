#include "game/minigames/donut/RingControl.h"

#include <cmath>

#include "engine/components/AnimatorComponent.h"
#include "engine/scene/Engine.h"
#include "game/minigames/donut/DonutManager.h"

using namespace engine;

void RingControl::Start() {
    const Vec2 at = gameObject()->worldPosition();
    Posnew = {kLeaveX, at.y, gameObject()->transform.position.z};
}

void RingControl::Update() {
    GameObject* self = gameObject();
    if (self->pendingDestroy()) return;
    const Vec2 at = self->worldPosition();
    if (at.x <= kLeaveX) {
        engine().Destroy(self);
        return;
    }
    const float step = kSpeed * engine().time().deltaTime;
    const float dx = Posnew.x - at.x, dy = Posnew.y - at.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    self->setWorldPosition(d <= step ? Vec2{Posnew.x, Posnew.y} : Vec2{at.x + dx / d * step, at.y + dy / d * step});
}

void RingControl::SensorContact() {
    ++CountOf;
    if (CountOf <= 1 || itsAdd) return;
    itsAdd = true;
    if (DonutManager* m = DonutManager::instance) m->AdCount();
    if (auto* anim = GetComponent<AnimatorComponent>()) anim->Play("Broke", AnimatorComponent::kBaseLayer, 0);
}

void RingControl::Register(ClassBuilder<RingControl>& b) {
    b.field("CountOf", &RingControl::CountOf);
    b.field("itsAdd", &RingControl::itsAdd);
    b.field("Posnew", &RingControl::Posnew);
    b.op("SensorContact", &RingControl::SensorContact);
}

ZUZU_REGISTER_COMPONENT(RingControl)
