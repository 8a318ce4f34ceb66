#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

namespace engine {

void Rigidbody2D::OnEnable() { PhysicsWorld::of(engine()).attachRigidbody(*this); }
Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->detachRigidbody(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->detachRigidbody(*this);
}
void Rigidbody2D::OnDestroy() {
    if (world_) world_->detachRigidbody(*this);
}

b2Body* Rigidbody2D::body() const { return world_ ? world_->bodyOf(gameObject()) : nullptr; }

Vec2 Rigidbody2D::velocity() const {
    if (b2Body* b = body()) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return {0, 0};
}
void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    if (b2Body* b = body()) {
        b->SetGravityScale(scale);
        b->SetAwake(true);
    }
}
void Rigidbody2D::setVelocity(Vec2 v) {
    if (b2Body* b = body()) b->SetLinearVelocity({v.x, v.y});
}
float Rigidbody2D::angularVelocity() const {
    if (b2Body* b = body()) return b->GetAngularVelocity() * 180.f / b2_pi;
    return 0;
}
void Rigidbody2D::setAngularVelocity(float dps) {
    if (b2Body* b = body()) b->SetAngularVelocity(dps * b2_pi / 180.f);
}
void Rigidbody2D::AddForce(Vec2 f) {
    if (b2Body* b = body()) b->ApplyForceToCenter({f.x, f.y}, true);
}
void Rigidbody2D::AddImpulse(Vec2 i) {
    if (b2Body* b = body()) b->ApplyLinearImpulseToCenter({i.x, i.y}, true);
}
void Rigidbody2D::SetBodyType(int type) {
    if (type < Dynamic || type > Static) {
        log::error("Rigidbody2D.SetBodyType on ", gameObject()->path(), ": ", type,
                   " is not 0 (dynamic), 1 (kinematic) or 2 (static); nothing changed");
        return;
    }
    bodyType = type;
    if (world_) world_->attachRigidbody(*this);
}

void Rigidbody2D::Register(ClassBuilder<Rigidbody2D>& b) {
    b.field("bodyType", &Rigidbody2D::bodyType);
    b.field("gravityScale", &Rigidbody2D::gravityScale);
    b.field("linearDamping", &Rigidbody2D::linearDamping);
    b.field("angularDamping", &Rigidbody2D::angularDamping);
    b.field("fixedRotation", &Rigidbody2D::fixedRotation);
    b.field("bullet", &Rigidbody2D::bullet);
    b.op("SetBodyType", &Rigidbody2D::SetBodyType);
    b.op("SetVelocity", &Rigidbody2D::SetVelocity);
    b.op("VelocityX", &Rigidbody2D::VelocityX);
    b.op("VelocityY", &Rigidbody2D::VelocityY);
    b.op("SetGravityScale", &Rigidbody2D::SetGravityScale);
}

}  // namespace engine
