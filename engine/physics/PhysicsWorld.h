#pragma once
// The 2D physics of one engine run, on Box2D: bodies and colliders of the live objects, the
// fixed step, trigger and collision callbacks, point and ray queries, and collision layers.
//
// Owned by the engine's services; the first collider or body that wakes creates it (of()) and
// hooks it into the frame loop's fixed step, so a scene without physics pays nothing.
//
// A step, in order:
//  1. Objects that game code moved since the last step are brought into the world: static
//     bodies jump there, kinematic bodies get the velocity that carries them there in this step
//     (so they push dynamic bodies rather than tunnel into them), dynamic bodies jump and wake.
//     A collider whose object changed scale rebuilds its shape.
//  2. Box2D steps by the fixed step (8 velocity and 3 position iterations).
//  3. Dynamic bodies, and kinematic ones moving by their own velocity, write their position
//     and rotation back to their objects.
//  4. Trigger overlaps are measured shape against shape (Box2D makes no contacts between two
//     non-dynamic bodies, and a food under the finger over the mouth is exactly that), solid
//     contacts come from Box2D's listener; then Enter, Stay and Exit callbacks are delivered,
//     in the order the colliders were registered, to every active component on both objects.
// Deterministic: the same scene, input and seed give the same steps.
//
// Layers: an object's `layer` (0–31) picks its row of the collision matrix; two colliders whose
// layers do not collide neither touch nor trigger, and queries take a mask of layers.
// Errors: none are thrown; a callback that throws is logged with the component and skipped.
// Invariants: a registered collider has a fixture on the body of its object; pairs name
// colliders by registration id, and a removed (disabled, deactivated, destroyed) collider ends
// its pairs without callbacks: it may be going away with its scene, and its partner must not
// hear of an object that is half torn down.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

class b2World;
class b2Body;
class b2Shape;
class b2PolygonShape;
class b2CircleShape;
class b2Fixture;

namespace engine {

class Engine;
class GameObject;
class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    GameObject* object = nullptr;
    Collider2D* collider = nullptr;
    Vec2 point;          // world units
    Vec2 normal;         // unit length, pointing out of the shape hit
    float distance = 0;  // world units from the ray's origin
};

class PhysicsWorld {
public:
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr int kLayers = 32;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The engine's world, created and hooked into the fixed step on first use.
    static PhysicsWorld& of(Engine& engine);
    // The engine's world if one exists.
    static PhysicsWorld* find(Engine& engine);

    void setGravity(Vec2 gravity);  // world units per second squared; default (0, -9.81)
    Vec2 gravity() const;
    // Whether colliders on layers a and b touch and trigger (symmetric; all pairs by default).
    void setLayerCollision(int a, int b, bool collide);
    bool layersCollide(int a, int b) const;

    void step(float seconds);

    // The first collider (in registration order) containing the point, or null.
    Collider2D* overlapPoint(Vec2 worldPoint, uint32_t layerMask = kAllLayers, bool hitTriggers = true);
    void overlapPointAll(Vec2 worldPoint, std::vector<Collider2D*>& out, uint32_t layerMask = kAllLayers,
                         bool hitTriggers = true);
    // The nearest collider the ray meets within `distance` (world units); direction need not be
    // unit length.
    std::optional<RaycastHit2D> raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask = kAllLayers,
                                        bool hitTriggers = true);

    int bodyCount() const;
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    long stepCount() const { return steps_; }
    // Steps Box2D was asked to solve. A world with no dynamic body (and no kinematic one with a
    // velocity of its own) needs no solver: its step puts the bodies where their objects are and
    // measures the triggers. A world at rest (no body awake, nothing moved, added or removed
    // since the last step) is not solved either; its pairs are told they stay.
    long solvedStepCount() const { return solved_; }

    // Registration, called by the components.
    void addCollider(Collider2D& c);
    void removeCollider(Collider2D& c);
    void attachRigidbody(Rigidbody2D& rb);
    void detachRigidbody(Rigidbody2D& rb);
    b2Body* bodyOf(const GameObject* object) const;

private:
    struct BodyEntry {
        GameObject* object = nullptr;
        b2Body* body = nullptr;
        Rigidbody2D* rigidbody = nullptr;  // null: a static body for bare colliders
        int fixtures = 0;
        Vec2 lastPosition;     // where the world last put the object, or saw it
        float lastAngle = 0;   // radians
        bool driven = false;   // a kinematic body carried by velocity toward a moved transform
        Vec2 lastScale{1, 1};  // its object's world scale at the last sync
    };
    enum class PairKind : uint8_t { Trigger, Collision };
    struct PairKey {
        uint64_t a, b;  // collider ids, a < b
        PairKind kind;
        bool operator<(const PairKey& o) const {
            if (a != o.a) return a < o.a;
            if (b != o.b) return b < o.b;
            return kind < o.kind;
        }
    };
    enum class Phase : uint8_t { Enter, Stay, Exit };
    struct Event {
        PairKey key;
        Phase phase;
    };
    class ContactListener;
    class ContactFilter;

    BodyEntry& bodyFor(GameObject* object);
    void createFixture(Collider2D& c, BodyEntry& entry);
    void destroyFixture(Collider2D& c, BodyEntry& entry);
    void rescaleFixture(Collider2D& c, BodyEntry& entry, Vec2 scale);
    // The collider's shape at that world scale, in `polygon` or `circle` (the one returned).
    b2Shape* buildShape(const Collider2D& c, Vec2 scale, b2PolygonShape& polygon, b2CircleShape& circle) const;
    void releaseBodyIfUnused(GameObject* object);
    void syncFromTransforms(float seconds, bool teleportOnly);
    bool anyAwake() const;
    bool needsSolver() const;  // a dynamic body, or a kinematic one with a velocity of its own
    void writeBack();
    void collectTriggers(std::map<PairKey, bool>& now);
    void deliver(const Event& e);
    bool fixturesCollide(const b2Fixture* a, const b2Fixture* b) const;
    Collider2D* colliderById(uint64_t id) const;

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactListener> listener_;
    std::unique_ptr<ContactFilter> filter_;
    uint32_t matrix_[kLayers];
    std::vector<BodyEntry> bodies_;  // in creation order, so every pass is deterministic
    std::unordered_map<const GameObject*, size_t> bodyIndex_;
    std::map<uint64_t, Collider2D*> colliders_;  // by id: registration order
    uint64_t nextId_ = 1;
    std::map<PairKey, bool> pairs_;         // overlapping or touching now
    std::map<PairKey, int> solidContacts_;  // Box2D contact count per solid pair
    std::vector<Event> events_;             // reused each step
    std::map<PairKey, bool> scratch_;       // reused each step
    long steps_ = 0;
    long solved_ = 0;
    bool changed_ = true;  // something moved, came, went or was refiltered since the last solved step
};

}  // namespace engine
