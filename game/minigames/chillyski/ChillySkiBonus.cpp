#include "game/minigames/chillyski/ChillySkiBonus.h"

#include "engine/components/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

using namespace engine;

void ChillySkiBonus::Update() {
    float dt = engine().time().deltaTime;
    age_ += dt;
    gameObject()->transform.position.y += rise * dt;
    float a = age_ >= life ? 0 : 1 - age_ / life;
    if (auto* s = GetComponent<SpriteRenderer>()) s->color.a = a;
    for (auto& c : gameObject()->children())
        if (auto* s = c->GetComponent<SpriteRenderer>()) s->color.a = a;
    if (age_ >= life) Destroy(gameObject());
}

void ChillySkiBonus::Register(ClassBuilder<ChillySkiBonus>& b) {
    b.field("life", &ChillySkiBonus::life);
    b.field("rise", &ChillySkiBonus::rise);
}

ZUZU_REGISTER_COMPONENT(ChillySkiBonus)
