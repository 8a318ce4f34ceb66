/*
 * Publishes the first instance to awake; only that instance clears the pointer, so destroying a
 * duplicate leaves it intact.
 */
#include "game/core/CharControll.h"

#include "engine/components/SpriteRenderer.h"

void CharControll::Awake() {
    if (!instance) instance = this;
}

void CharControll::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CharControll::Register(engine::ClassBuilder<CharControll>& b) {
    b.field("MeshForCloth", &CharControll::MeshForCloth);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(CharControll)
