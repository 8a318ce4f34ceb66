#include "game/minigames/jump/CameraFollow.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

using namespace engine;

void CameraFollow::FixedUpdate() {
    if (!target) return;
    Transform& t = gameObject()->transform;
    const float camY = t.position.y;
    const float h = camY + (target->worldPosition().y - camY) * std::clamp(smoothSpeed, 0.f, 1.f);
    if (h > camY) t.position.y = h;
}

void CameraFollow::Register(ClassBuilder<CameraFollow>& b) {
    b.field("target", &CameraFollow::target);
    b.field("smoothSpeed", &CameraFollow::smoothSpeed);
}

ZUZU_REGISTER_COMPONENT(CameraFollow)
