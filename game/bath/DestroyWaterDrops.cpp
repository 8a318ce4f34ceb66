/*
 * Destroys whatever enters its trigger tagged "Water"; null and other objects are ignored.
 */
#include "game/bath/DestroyWaterDrops.h"

#include "engine/scene/Engine.h"

void DestroyWaterDrops::OnTriggerEnter(engine::GameObject* other) {
    if (other && other->tag == "Water") engine().Destroy(other);
}

ZUZU_REGISTER_COMPONENT(DestroyWaterDrops)
