#include "game/core/SoftBounce.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

using namespace engine;

void SoftBounce::OnEnable() {
    restPosition_ = gameObject()->transform.position;
    restScale_ = gameObject()->transform.scale;
    since_ = engine().time().time;
    resting_ = true;
}

void SoftBounce::OnDisable() {
    // Back where the scene put it, so the next showing starts from the same place.
    if (!resting_) return;
    gameObject()->transform.position = restPosition_;
    gameObject()->transform.scale = restScale_;
}

void SoftBounce::Update() {
    float t = static_cast<float>(engine().time().time - since_) * frequency + phase;
    // |sin| hops like a ball; the squash peaks as it touches down.
    float hop = std::fabs(std::sin(t * 3.14159265f));
    float s = squash * (1 - hop);
    Transform& tr = gameObject()->transform;
    tr.position = {restPosition_.x + direction.x * bob * hop, restPosition_.y + direction.y * bob * hop,
                   restPosition_.z};
    tr.scale = {restScale_.x * (1 + s), restScale_.y * (1 - s), restScale_.z};
}

void SoftBounce::Register(ClassBuilder<SoftBounce>& b) {
    b.field("bob", &SoftBounce::bob);
    b.field("direction", &SoftBounce::direction);
    b.field("squash", &SoftBounce::squash);
    b.field("frequency", &SoftBounce::frequency);
    b.field("phase", &SoftBounce::phase);
}

ZUZU_REGISTER_COMPONENT(SoftBounce)
