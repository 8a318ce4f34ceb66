#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Services.h"

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr float kMoveEpsilon = 1e-6f;  // world units: below this a transform has not moved
constexpr float kScaleEpsilon = 1e-4f;

Collider2D* colliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Box2D (built without assertions) quietly swaps a degenerate polygon for a 2 x 2 box; we would
// rather say so. Points closer than its weld distance merge, and a hull needs some area.
bool polygonIsSound(const b2Vec2* v, size_t n) {
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (b2DistanceSquared(v[i], v[j]) < 0.25f * b2_linearSlop * b2_linearSlop) return false;
    float area = 0;
    for (size_t i = 0; i < n; ++i) area += b2Cross(v[i], v[(i + 1) % n]);
    return std::fabs(area) * 0.5f > 1e-4f;
}

// b2TestOverlap's answer, with two circles (a face's crumbs) measured directly rather than by
// its general distance search: closer than its 10 epsilon once the radii are taken off.
bool overlap(const b2Fixture* a, const b2Fixture* b) {
    const b2Shape* sa = a->GetShape();
    const b2Shape* sb = b->GetShape();
    const b2Transform& ta = a->GetBody()->GetTransform();
    const b2Transform& tb = b->GetBody()->GetTransform();
    if (sa->GetType() == b2Shape::e_circle && sb->GetType() == b2Shape::e_circle) {
        b2Vec2 ca = b2Mul(ta, static_cast<const b2CircleShape*>(sa)->m_p);
        b2Vec2 cb = b2Mul(tb, static_cast<const b2CircleShape*>(sb)->m_p);
        return b2Distance(ca, cb) - sa->m_radius - sb->m_radius < 10.0f * b2_epsilon;
    }
    return b2TestOverlap(sa, 0, sb, 0, ta, tb);
}

float worldAngle(const Affine2& m) { return std::atan2(m.b, m.a); }
Vec2 worldScale(const Affine2& m) { return {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)}; }
b2BodyType toBox2D(int type) {
    switch (type) {
        case Rigidbody2D::Kinematic: return b2_kinematicBody;
        case Rigidbody2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// Calls fn on every active component of the object; a callback may deactivate objects or
// add components, so the list is walked by index and re-checked.
template <typename F> void forEachLive(GameObject* object, const char* what, F&& fn) {
    for (size_t i = 0; i < object->components().size(); ++i) {
        Component* c = object->components()[i].get();
        if (!c->isActiveAndEnabled() || c->pendingDestroy()) continue;
        try {
            fn(*c);
        } catch (const std::exception& e) {
            log::error(what, " of ", c->className(), " on ", object->path(), " failed: ", e.what());
        }
    }
}

}  // namespace

// Solid contacts as Box2D reports them; sensors are measured by the world itself.
class PhysicsWorld::ContactListener : public b2ContactListener {
public:
    explicit ContactListener(PhysicsWorld& w) : w_(w) {}
    void BeginContact(b2Contact* contact) override { count(contact, +1); }
    void EndContact(b2Contact* contact) override { count(contact, -1); }

private:
    void count(b2Contact* contact, int delta) {
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) return;
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        if (!a || !b) return;
        PairKey key{std::min(a->id_, b->id_), std::max(a->id_, b->id_), PairKind::Collision};
        int& n = w_.solidContacts_[key];
        n += delta;
        if (n <= 0) w_.solidContacts_.erase(key);
    }
    PhysicsWorld& w_;
};

class PhysicsWorld::ContactFilter : public b2ContactFilter {
public:
    explicit ContactFilter(PhysicsWorld& w) : w_(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return w_.fixturesCollide(a, b); }

private:
    PhysicsWorld& w_;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))),
      listener_(std::make_unique<ContactListener>(*this)),
      filter_(std::make_unique<ContactFilter>(*this)) {
    std::fill(std::begin(matrix_), std::end(matrix_), kAllLayers);
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // Components that outlive the world (none should) must not reach into it.
    for (auto& [id, c] : colliders_) {
        c->fixture_ = nullptr;
        c->world_ = nullptr;
    }
    for (auto& e : bodies_)
        if (e.rigidbody) e.rigidbody->world_ = nullptr;
    world_->SetContactListener(nullptr);
}

PhysicsWorld* PhysicsWorld::find(Engine& engine) { return engine.services().get<PhysicsWorld>(); }

PhysicsWorld& PhysicsWorld::of(Engine& engine) {
    if (auto* w = find(engine)) return *w;
    auto world = std::make_shared<PhysicsWorld>();
    std::weak_ptr<PhysicsWorld> weak = world;
    engine.services().set(world);
    engine.onFixedStep = [weak](float dt) {
        if (auto w = weak.lock()) w->step(dt);
    };
    return *world;
}

void PhysicsWorld::setGravity(Vec2 g) {
    world_->SetGravity({g.x, g.y});
    changed_ = true;
}
Vec2 PhysicsWorld::gravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) {
        log::error("PhysicsWorld.setLayerCollision: layers ", a, " and ", b, " must be 0-31; nothing changed");
        return;
    }
    if (collide) {
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
    // Pairs already touching re-ask the filter.
    for (b2Body* body = world_->GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
    changed_ = true;
}

bool PhysicsWorld::layersCollide(int a, int b) const {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    return (matrix_[a] >> b) & 1u;
}

bool PhysicsWorld::fixturesCollide(const b2Fixture* fa, const b2Fixture* fb) const {
    const Collider2D* a = colliderOf(fa);
    const Collider2D* b = colliderOf(fb);
    if (!a || !b) return false;
    return layersCollide(a->gameObject()->layer, b->gameObject()->layer);
}

int PhysicsWorld::bodyCount() const { return world_->GetBodyCount(); }

b2Body* PhysicsWorld::bodyOf(const GameObject* object) const {
    auto it = bodyIndex_.find(object);
    return it == bodyIndex_.end() ? nullptr : bodies_[it->second].body;
}

Collider2D* PhysicsWorld::colliderById(uint64_t id) const {
    auto it = colliders_.find(id);
    return it == colliders_.end() ? nullptr : it->second;
}

// --- registration ---------------------------------------------------------------------------

PhysicsWorld::BodyEntry& PhysicsWorld::bodyFor(GameObject* object) {
    if (auto it = bodyIndex_.find(object); it != bodyIndex_.end()) return bodies_[it->second];
    Affine2 m = object->localToWorld();
    BodyEntry e;
    e.object = object;
    e.lastPosition = {m.tx, m.ty};
    e.lastAngle = worldAngle(m);
    auto* rb = object->GetComponent<Rigidbody2D>();
    if (rb && rb->isActiveAndEnabled()) e.rigidbody = rb;
    b2BodyDef def;
    def.type = e.rigidbody ? toBox2D(e.rigidbody->bodyType) : b2_staticBody;
    def.position = {m.tx, m.ty};
    def.angle = e.lastAngle;
    if (e.rigidbody) {
        def.gravityScale = e.rigidbody->gravityScale;
        def.linearDamping = e.rigidbody->linearDamping;
        def.angularDamping = e.rigidbody->angularDamping;
        def.fixedRotation = e.rigidbody->fixedRotation;
        def.bullet = e.rigidbody->bullet;
        e.rigidbody->world_ = this;
    }
    def.userData.pointer = reinterpret_cast<uintptr_t>(object);
    e.body = world_->CreateBody(&def);
    bodyIndex_[object] = bodies_.size();
    bodies_.push_back(e);
    return bodies_.back();
}

void PhysicsWorld::releaseBodyIfUnused(GameObject* object) {
    auto it = bodyIndex_.find(object);
    if (it == bodyIndex_.end()) return;
    size_t index = it->second;
    BodyEntry& e = bodies_[index];
    if (e.fixtures > 0 || e.rigidbody) return;
    world_->DestroyBody(e.body);
    bodyIndex_.erase(it);
    bodies_.erase(bodies_.begin() + static_cast<long>(index));
    for (size_t i = index; i < bodies_.size(); ++i) bodyIndex_[bodies_[i].object] = i;
}

void PhysicsWorld::createFixture(Collider2D& c, BodyEntry& entry) {
    Vec2 s = worldScale(c.gameObject()->localToWorld());
    c.builtScale_ = s;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape* shape = buildShape(c, s, polygon, circle);
    b2FixtureDef def;
    def.shape = shape;
    def.density = c.density;
    def.friction = c.friction;
    def.restitution = c.restitution;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    c.fixture_ = entry.body->CreateFixture(&def);
    entry.fixtures++;
    changed_ = true;
}

// A new scale changes the shape's size, never its kind: the fixture keeps its proxies, its
// contacts and its place in the body, and only its shape and bounds are made anew. (Destroying
// and creating it again, as an animated head's crumbs asked every step, cost more than the step.)
void PhysicsWorld::rescaleFixture(Collider2D& c, BodyEntry& entry, Vec2 s) {
    if (!c.fixture_) {  // none yet (a shape too small for one): it may fit now
        createFixture(c, entry);
        return;
    }
    c.builtScale_ = s;
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape* shape = buildShape(c, s, polygon, circle);
    b2Shape* held = c.fixture_->GetShape();
    if (shape->GetType() != held->GetType()) {
        destroyFixture(c, entry);
        createFixture(c, entry);
        return;
    }
    if (shape == &circle) *static_cast<b2CircleShape*>(held) = circle;
    else *static_cast<b2PolygonShape*>(held) = polygon;
    if (entry.body->GetType() == b2_dynamicBody) entry.body->ResetMassData();
    entry.body->SetTransform(entry.body->GetPosition(), entry.body->GetAngle());  // new bounds in the broad phase
    changed_ = true;
}

b2Shape* PhysicsWorld::buildShape(const Collider2D& c, Vec2 s, b2PolygonShape& polygon, b2CircleShape& circle) const {
    b2Shape* shape = &polygon;
    auto fallback = [&](const char* why) {
        log::error("Collider2D on ", c.gameObject()->path(), ": ", why, "; using a 0.1-unit box");
        polygon.SetAsBox(0.05f, 0.05f, {c.offset.x * s.x, c.offset.y * s.y}, 0);
    };
    const float sx = std::max(s.x, 1e-4f), sy = std::max(s.y, 1e-4f);
    switch (c.shape) {
        case Collider2D::Circle:
            circle.m_p = {c.offset.x * sx, c.offset.y * sy};
            circle.m_radius = std::max(c.radius * std::max(sx, sy), 0.005f);
            shape = &circle;
            break;
        case Collider2D::Polygon: {
            if (c.points.size() < 3 || c.points.size() > b2_maxPolygonVertices) {
                fallback("a polygon needs 3 to 8 points");
                break;
            }
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t i = 0; i < c.points.size(); ++i)
                v[i] = {(c.points[i].x + c.offset.x) * sx, (c.points[i].y + c.offset.y) * sy};
            if (polygonIsSound(v, c.points.size())) polygon.Set(v, static_cast<int32>(c.points.size()));
            else fallback("the polygon's points are degenerate");
            break;
        }
        default:
            if (c.size.x <= 0 || c.size.y <= 0) {
                fallback("a box needs a positive size");
                break;
            }
            polygon.SetAsBox(c.size.x * 0.5f * sx, c.size.y * 0.5f * sy, {c.offset.x * sx, c.offset.y * sy}, 0);
    }
    return shape;
}

void PhysicsWorld::destroyFixture(Collider2D& c, BodyEntry& entry) {
    if (!c.fixture_) return;
    // Box2D calls EndContact for the fixture's contacts here: the solid counts stay right.
    entry.body->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    entry.fixtures--;
    changed_ = true;
}

void PhysicsWorld::addCollider(Collider2D& c) {
    // Registered already: a shape too small for a fixture (an object scaled to nothing) has no
    // fixture_, and a second registration would leave its first entry behind when it goes.
    if (c.world_ == this) return;
    c.world_ = this;
    c.id_ = nextId_++;
    colliders_[c.id_] = &c;
    createFixture(c, bodyFor(c.gameObject()));
}

void PhysicsWorld::removeCollider(Collider2D& c) {
    if (!c.world_) return;
    if (auto it = bodyIndex_.find(c.gameObject()); it != bodyIndex_.end()) destroyFixture(c, bodies_[it->second]);
    colliders_.erase(c.id_);
    for (auto it = pairs_.begin(); it != pairs_.end();)
        it = (it->first.a == c.id_ || it->first.b == c.id_) ? pairs_.erase(it) : std::next(it);
    for (auto it = solidContacts_.begin(); it != solidContacts_.end();)
        it = (it->first.a == c.id_ || it->first.b == c.id_) ? solidContacts_.erase(it) : std::next(it);
    c.world_ = nullptr;
    changed_ = true;
    releaseBodyIfUnused(c.gameObject());
}

void PhysicsWorld::attachRigidbody(Rigidbody2D& rb) {
    BodyEntry& e = bodyFor(rb.gameObject());
    e.rigidbody = &rb;
    rb.world_ = this;
    e.body->SetType(toBox2D(rb.bodyType));
    e.body->SetGravityScale(rb.gravityScale);
    e.body->SetLinearDamping(rb.linearDamping);
    e.body->SetAngularDamping(rb.angularDamping);
    e.body->SetFixedRotation(rb.fixedRotation);
    e.body->SetBullet(rb.bullet);
    e.body->SetAwake(true);
    changed_ = true;
}

void PhysicsWorld::detachRigidbody(Rigidbody2D& rb) {
    auto it = bodyIndex_.find(rb.gameObject());
    rb.world_ = nullptr;
    if (it == bodyIndex_.end()) return;
    BodyEntry& e = bodies_[it->second];
    if (e.rigidbody != &rb) return;
    e.rigidbody = nullptr;
    // Its colliders stay where they are, as static ones.
    e.body->SetType(b2_staticBody);
    changed_ = true;
    releaseBodyIfUnused(rb.gameObject());
}

// --- the step -------------------------------------------------------------------------------

void PhysicsWorld::syncFromTransforms(float seconds, bool teleportOnly) {
    for (BodyEntry& e : bodies_) {
        Affine2 m = e.object->localToWorld();
        e.lastScale = worldScale(m);
        Vec2 p{m.tx, m.ty};
        float angle = worldAngle(m);
        bool moved = std::fabs(p.x - e.lastPosition.x) > kMoveEpsilon ||
                     std::fabs(p.y - e.lastPosition.y) > kMoveEpsilon || std::fabs(angle - e.lastAngle) > kMoveEpsilon;
        if (moved) {
            if (e.body->GetType() == b2_kinematicBody && !teleportOnly && seconds > 0) {
                b2Vec2 at = e.body->GetPosition();
                e.body->SetLinearVelocity({(p.x - at.x) / seconds, (p.y - at.y) / seconds});
                float turn = std::remainder(angle - e.body->GetAngle(), 2.f * b2_pi);
                e.body->SetAngularVelocity(turn / seconds);
                e.driven = true;
            } else {
                e.body->SetTransform({p.x, p.y}, angle);
                e.body->SetAwake(true);
            }
            e.lastPosition = p;
            e.lastAngle = angle;
            changed_ = true;
        }
    }
    // Shapes follow their object's scale (a food grows while it is held). A collider's object
    // is its body's object, whose world matrix the loop above has just composed.
    for (auto& [id, c] : colliders_) {
        BodyEntry& e = bodies_[bodyIndex_.at(c->gameObject())];
        Vec2 s = e.lastScale;
        if (std::fabs(s.x - c->builtScale_.x) > kScaleEpsilon || std::fabs(s.y - c->builtScale_.y) > kScaleEpsilon)
            rescaleFixture(*c, e, s);
    }
}

void PhysicsWorld::writeBack() {
    for (BodyEntry& e : bodies_) {
        if (e.driven) {
            // Land exactly where the game put it, and stop: the velocity was only the carrier.
            e.body->SetTransform({e.lastPosition.x, e.lastPosition.y}, e.lastAngle);
            e.body->SetLinearVelocity({0, 0});
            e.body->SetAngularVelocity(0);
            e.driven = false;
            continue;
        }
        if (e.body->GetType() == b2_staticBody || !e.body->IsAwake()) continue;
        b2Vec2 p = e.body->GetPosition();
        float angle = e.body->GetAngle();
        if (std::fabs(p.x - e.lastPosition.x) <= kMoveEpsilon && std::fabs(p.y - e.lastPosition.y) <= kMoveEpsilon &&
            std::fabs(angle - e.lastAngle) <= kMoveEpsilon)
            continue;
        e.object->setWorldPosition({p.x, p.y});
        float parentAngle = e.object->parent() ? worldAngle(e.object->parent()->localToWorld()) : 0.f;
        e.object->transform.rotation.z = (angle - parentAngle) * 180.f / b2_pi;
        Affine2 m = e.object->localToWorld();
        e.lastPosition = {m.tx, m.ty};
        e.lastAngle = worldAngle(m);
    }
}

void PhysicsWorld::collectTriggers(std::map<PairKey, bool>& now) {
    struct Query : b2QueryCallback {
        PhysicsWorld* w;
        b2Fixture* self;
        std::map<PairKey, bool>* now;
        bool ReportFixture(b2Fixture* other) override {
            if (other == self || other->GetBody() == self->GetBody()) return true;
            uint64_t a = colliderOf(self)->id_, b = colliderOf(other)->id_;
            // Two overlapping triggers find each other from both sides (each one's box meets the
            // other's fattened box in the tree): the one of lower id tests the pair.
            if (other->IsSensor() && b < a) return true;
            if (!w->fixturesCollide(self, other)) return true;
            if (!overlap(self, other)) return true;
            (*now)[PairKey{std::min(a, b), std::max(a, b), PairKind::Trigger}] = true;
            return true;
        }
    } query;
    query.w = this;
    query.now = &now;
    for (auto& [id, c] : colliders_) {
        if (!c->fixture_ || !c->fixture_->IsSensor()) continue;
        query.self = c->fixture_;
        world_->QueryAABB(&query, c->fixture_->GetAABB(0));
    }
}

bool PhysicsWorld::anyAwake() const {
    for (const BodyEntry& e : bodies_)
        if (e.body->GetType() != b2_staticBody && e.body->IsAwake()) return true;
    return false;
}

bool PhysicsWorld::needsSolver() const {
    for (const BodyEntry& e : bodies_) {
        if (e.body->GetType() == b2_dynamicBody) return true;
        if (e.body->GetType() == b2_kinematicBody &&
            (e.body->GetLinearVelocity().LengthSquared() > 0 || e.body->GetAngularVelocity() != 0))
            return true;
    }
    return false;
}

void PhysicsWorld::step(float seconds) {
    ++steps_;
    // Box2D only makes contacts where a body is dynamic, and only moves what has a velocity.
    // Without either, solving does nothing the sync cannot do by itself: kinematic objects are
    // put where their transforms are (as a solved step lands them), and triggers are measured
    // below in any case.
    const bool solver = needsSolver();
    syncFromTransforms(seconds, !solver);
    if (!changed_ && !(solver && anyAwake())) {
        // A world at rest: nothing moved, nothing came or went, every body sleeps. A step
        // would change nothing and find every overlap as it was, so the pairs only stay.
        events_.clear();
        for (const auto& [key, on] : pairs_) events_.push_back({key, Phase::Stay});
        for (const Event& e : events_) deliver(e);
        return;
    }
    changed_ = false;
    if (solver) {
        ++solved_;
        world_->Step(seconds, kVelocityIterations, kPositionIterations);
    } else {
        // What a step would begin with: the broad phase takes in the proxies moved since the
        // last step (it keeps a list of them that only this empties) and pairs them; with no
        // dynamic body no contact comes of it.
        const_cast<b2ContactManager&>(world_->GetContactManager()).FindNewContacts();
    }
    writeBack();

    scratch_.clear();
    collectTriggers(scratch_);
    for (auto& [key, n] : solidContacts_) scratch_[key] = true;

    // Enter/Stay for what overlaps now, Exit for what no longer does; merged in key order.
    events_.clear();
    auto was = pairs_.begin();
    auto now = scratch_.begin();
    while (was != pairs_.end() || now != scratch_.end()) {
        if (now == scratch_.end() || (was != pairs_.end() && was->first < now->first)) {
            events_.push_back({was->first, Phase::Exit});
            ++was;
        } else if (was == pairs_.end() || now->first < was->first) {
            events_.push_back({now->first, Phase::Enter});
            ++now;
        } else {
            events_.push_back({now->first, Phase::Stay});
            ++was;
            ++now;
        }
    }
    pairs_.swap(scratch_);
    for (const Event& e : events_) deliver(e);
}

void PhysicsWorld::deliver(const Event& e) {
    // A callback earlier in this list may have removed either collider.
    Collider2D* a = colliderById(e.key.a);
    Collider2D* b = colliderById(e.key.b);
    if (!a || !b) return;
    GameObject* oa = a->gameObject();
    GameObject* ob = b->gameObject();
    const bool trigger = e.key.kind == PairKind::Trigger;
    auto call = [&](GameObject* self, GameObject* other) {
        switch (e.phase) {
            case Phase::Enter:
                forEachLive(self, trigger ? "OnTriggerEnter" : "OnCollisionEnter",
                            [&](Component& c) { trigger ? c.OnTriggerEnter(other) : c.OnCollisionEnter(other); });
                break;
            case Phase::Stay:
                forEachLive(self, trigger ? "OnTriggerStay" : "OnCollisionStay",
                            [&](Component& c) { trigger ? c.OnTriggerStay(other) : c.OnCollisionStay(other); });
                break;
            case Phase::Exit:
                forEachLive(self, trigger ? "OnTriggerExit" : "OnCollisionExit",
                            [&](Component& c) { trigger ? c.OnTriggerExit(other) : c.OnCollisionExit(other); });
                break;
        }
    };
    call(oa, ob);
    if (colliderById(e.key.a) && colliderById(e.key.b)) call(ob, oa);
}

// --- queries --------------------------------------------------------------------------------

void PhysicsWorld::overlapPointAll(Vec2 p, std::vector<Collider2D*>& out, uint32_t layerMask, bool hitTriggers) {
    out.clear();
    syncFromTransforms(0, true);
    struct Query : b2QueryCallback {
        b2Vec2 p;
        uint32_t mask;
        bool triggers;
        std::vector<Collider2D*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = colliderOf(f);
            if (!c || (f->IsSensor() && !triggers)) return true;
            if (!((mask >> (c->gameObject()->layer & 31)) & 1u)) return true;
            if (f->TestPoint(p)) out->push_back(c);
            return true;
        }
    } query;
    query.p = {p.x, p.y};
    query.mask = layerMask;
    query.triggers = hitTriggers;
    query.out = &out;
    b2AABB box;
    box.lowerBound = {p.x - 1e-4f, p.y - 1e-4f};
    box.upperBound = {p.x + 1e-4f, p.y + 1e-4f};
    world_->QueryAABB(&query, box);
    std::sort(out.begin(), out.end(), [](Collider2D* x, Collider2D* y) { return x->id_ < y->id_; });
}

Collider2D* PhysicsWorld::overlapPoint(Vec2 p, uint32_t layerMask, bool hitTriggers) {
    std::vector<Collider2D*> all;
    overlapPointAll(p, all, layerMask, hitTriggers);
    return all.empty() ? nullptr : all.front();
}

std::optional<RaycastHit2D> PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                                                  bool hitTriggers) {
    float len = direction.length();
    if (len < 1e-9f || distance <= 0) return std::nullopt;
    syncFromTransforms(0, true);
    Vec2 d = direction / len;
    struct Ray : b2RayCastCallback {
        uint32_t mask;
        bool triggers;
        std::optional<RaycastHit2D> hit;
        float best = 2;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            Collider2D* c = colliderOf(f);
            if (!c || (f->IsSensor() && !triggers)) return -1;
            if (!((mask >> (c->gameObject()->layer & 31)) & 1u)) return -1;
            // Equal fractions: the earlier-registered collider wins, whatever order Box2D reports.
            if (fraction < best || (fraction == best && hit && c->id_ < hit->collider->id_)) {
                best = fraction;
                hit = RaycastHit2D{c->gameObject(), c, {point.x, point.y}, {normal.x, normal.y}, fraction};
            }
            return fraction;
        }
    } ray;
    ray.mask = layerMask;
    ray.triggers = hitTriggers;
    b2Vec2 p1{origin.x, origin.y}, p2{origin.x + d.x * distance, origin.y + d.y * distance};
    world_->RayCast(&ray, p1, p2);
    if (ray.hit) ray.hit->distance = ray.best * distance;
    return ray.hit;
}

}  // namespace engine
