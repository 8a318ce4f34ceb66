#pragma once
// A collision shape on an object, in the object's local space (its world scale applies).
//
// Shapes: Box (0, `size` wide and high), Circle (1, `radius`), Polygon (2, `points`, convex,
// 3 to 8 points in counter-clockwise or clockwise order), each moved by `offset`. A trigger
// (`isTrigger`) occupies no space: it reports OnTriggerEnter/Stay/Exit to every component on
// its object and on the other object whenever their shapes overlap, whatever their bodies'
// types (a food under the finger over the pet's mouth). A solid collider pushes and is pushed,
// and reports OnCollisionEnter/Stay/Exit when touching another solid one where at least one
// body is dynamic.
//
// The collider joins the body of the Rigidbody2D on its own object, or a static body of its
// own. It follows the object's world scale: a change of scale rebuilds its shape at the next
// step. Errors: a polygon with fewer than 3 or more than 8 points, or a zero size, logs the
// object's path and falls back to a small box, so the object still takes part.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class b2Fixture;

namespace engine {

class PhysicsWorld;

class Collider2D : public Component {
public:
    enum Shape { Box = 0, Circle = 1, Polygon = 2 };
    int shape = Box;
    bool isTrigger = false;
    Vec2 size{1, 1};           // box width and height, local units
    float radius = 0.5f;       // circle radius, local units
    Vec2 offset{0, 0};         // centre, local units
    std::vector<Vec2> points;  // polygon corners, local units
    float density = 1;         // mass per square unit
    float friction = 0.4f;     // 0–1
    float restitution = 0;     // bounciness, 0–1

    // Freed while still in the world (an object torn down without its OnDisable, as in a
    // teardown with destroys pending): it leaves the world here rather than dangle in it.
    ~Collider2D() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // True when the point (world units) lies inside this collider.
    bool OverlapPoint(Vec2 worldPoint) const;
    // For the runner: the same with plain arguments.
    bool ContainsPoint(float x, float y) { return OverlapPoint({x, y}); }
    bool attached() const { return fixture_ != nullptr; }

    static void Register(ClassBuilder<Collider2D>& b);

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    uint64_t id_ = 0;        // registration order: makes callback order independent of addresses
    Vec2 builtScale_{1, 1};  // the world scale the shape was built for
};

}  // namespace engine
