/*
 * Keeps a collider's place in the physics world in step with its life. Enabling adds it;
 * disabling, destroying and deletion each remove it if world_ is still set. Removal clears world_,
 * so whichever comes first does the work and the others do nothing.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"

namespace engine {

Collider2D::~Collider2D() {
    if (world_) world_->removeCollider(*this);
}

void Collider2D::OnEnable() { PhysicsWorld::of(engine()).addCollider(*this); }
void Collider2D::OnDisable() {
    if (world_) world_->removeCollider(*this);
}
void Collider2D::OnDestroy() {
    if (world_) world_->removeCollider(*this);
}

bool Collider2D::OverlapPoint(Vec2 p) const {
    if (!fixture_) return false;
    // The body may lag a transform moved since the last step; test against where it is drawn.
    Affine2 m = gameObject()->localToWorld();
    // The transform gives position and rotation only, since the scale is already built into the
    // fixture's shape; passing it here would apply it twice.
    b2Transform xf({m.tx, m.ty}, b2Rot(std::atan2(m.b, m.a)));
    return fixture_->GetShape()->TestPoint(xf, {p.x, p.y});
}

void Collider2D::Register(ClassBuilder<Collider2D>& b) {
    b.field("shape", &Collider2D::shape);
    b.field("isTrigger", &Collider2D::isTrigger);
    b.field("size", &Collider2D::size);
    b.field("radius", &Collider2D::radius);
    b.field("offset", &Collider2D::offset);
    b.field("points", &Collider2D::points);
    b.field("density", &Collider2D::density);
    b.field("friction", &Collider2D::friction);
    b.field("restitution", &Collider2D::restitution);
    b.op("ContainsPoint", &Collider2D::ContainsPoint);
}

}  // namespace engine
