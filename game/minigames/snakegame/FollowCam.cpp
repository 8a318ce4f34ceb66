#include "game/minigames/snakegame/FollowCam.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "game/minigames/snakegame/SnakeIso.h"

using namespace engine;

void FollowCam::Start() {
    if (target) offset = gameObject()->transform.position - target->transform.position;
    previous_ = gameObject()->transform.position;
}

void FollowCam::FixedUpdate() {
    Transform& t = gameObject()->transform;
    previous_ = t.position;
    if (!target) return;
    const float f = std::clamp(smoothing * engine().time().fixedDeltaTime, 0.f, 1.f);
    const Vec3 want = target->transform.position + offset;
    t.position.x += (want.x - t.position.x) * f;
    t.position.z += (want.z - t.position.z) * f;
}

void FollowCam::snap() {
    if (!target) return;
    Transform& t = gameObject()->transform;
    t.position.x = target->transform.position.x + offset.x;
    t.position.z = target->transform.position.z + offset.z;
    previous_ = t.position;
}

Vec3 FollowCam::lookPoint() const {
    const Vec3 at =
        snakeiso::lerp(previous_, gameObject()->transform.position, snakeiso::stepFraction(engine().time()));
    return {at.x - offset.x, at.y - offset.y, at.z - offset.z};
}

void FollowCam::Register(ClassBuilder<FollowCam>& b) {
    b.field("target", &FollowCam::target);
    b.field("smoothing", &FollowCam::smoothing);
    b.field("offset", &FollowCam::offset);
}

ZUZU_REGISTER_COMPONENT(FollowCam)
