/*
 * Builds both registrars on the first call rather than at program start; the flag makes later
 * calls return at once.
 */
#include "engine/physics/PhysicsModule.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void registerPhysicsComponents() {
    static bool done = false;
    if (done) return;
    done = true;
    static AutoRegisterComponent<Rigidbody2D> rigidbody("Rigidbody2D");
    static AutoRegisterComponent<Collider2D> collider("Collider2D");
}

}  // namespace engine
