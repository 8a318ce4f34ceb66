#include "game/playroom/ClawSwing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"

using namespace engine;

namespace {
constexpr float kGravity = 9.81f;
constexpr float kDeg = 180.f / 3.14159265358979f;
constexpr float kMaxSwing = 0.5f;  // radians
}  // namespace

void ClawSwing::Start() {
    if (carriage) pivotX = carriage->worldPosition().x;
}

void ClawSwing::FixedUpdate() {
    const float dt = engine().time().fixedDeltaTime;
    if (dt <= 0 || length <= 0) return;
    const float x = carriage ? carriage->worldPosition().x : pivotX;
    const float v = (x - pivotX) / dt;
    const float a = (v - lastV_) / dt;
    pivotX = x;
    lastV_ = v;
    // A pendulum on an accelerating pivot: the carriage's pull swings the claw back.
    const float alpha = -(kGravity / length) * std::sin(theta_) -
                        (std::clamp(a, -20.f, 20.f) / length) * std::cos(theta_) - damping * omega_;
    omega_ += alpha * dt;
    theta_ = std::clamp(theta_ + omega_ * dt, -kMaxSwing, kMaxSwing);
    angle = theta_ * kDeg;
    gameObject()->transform.rotation.z = angle;
}

void ClawSwing::Register(ClassBuilder<ClawSwing>& b) {
    b.field("carriage", &ClawSwing::carriage);
    b.field("length", &ClawSwing::length);
    b.field("damping", &ClawSwing::damping);
    b.field("angle", &ClawSwing::angle);
    b.field("pivotX", &ClawSwing::pivotX);
}

ZUZU_REGISTER_COMPONENT(ClawSwing)
