#pragma once
// A physics body on an object: how the object moves under the 2D world (engine/physics).
//
// Types: Dynamic (0) bodies fall, collide and write their position and rotation back to the
// object's transform after every fixed step; Kinematic (1) bodies are moved by game code (a
// food or a tool under the finger): the world follows their transform, pushes dynamic bodies
// out of the way and reports their triggers; Static (2) bodies never move on their own. An
// object with colliders and no Rigidbody2D is static.
//
// Velocities are in world units per second (one unit is 100 canvas pixels); forces in world
// units of mass times units per second squared. A call made while no world exists (the object
// is inactive) logs nothing and changes nothing.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class b2Body;

namespace engine {

class PhysicsWorld;

class Rigidbody2D : public Component {
public:
    enum BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };
    int bodyType = Dynamic;
    float gravityScale = 1;        // multiple of the world's gravity
    float linearDamping = 0;       // 1/s
    float angularDamping = 0.05f;  // 1/s
    bool fixedRotation = false;    // true: collisions never turn the object
    bool bullet = false;           // continuous collision for fast small bodies

    void OnEnable() override;
    ~Rigidbody2D() override;  // leaves the world if still in it, as a collider does
    void OnDisable() override;
    void OnDestroy() override;

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);
    void AddForce(Vec2 force);
    void AddImpulse(Vec2 impulse);
    void SetBodyType(int type);
    // Changes the gravity scale of a body already in the world (the field alone is read when
    // the body joins it).
    void SetGravityScale(float scale);
    // For the runner: operations with plain arguments.
    void SetVelocity(float x, float y) { setVelocity({x, y}); }
    float VelocityX() { return velocity().x; }
    float VelocityY() { return velocity().y; }

    static void Register(ClassBuilder<Rigidbody2D>& b);

private:
    friend class PhysicsWorld;
    b2Body* body() const;
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
