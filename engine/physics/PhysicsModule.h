#pragma once
// Registers the physics components (Rigidbody2D, Collider2D) with the registry; idempotent.
namespace engine {
void registerPhysicsComponents();
}
