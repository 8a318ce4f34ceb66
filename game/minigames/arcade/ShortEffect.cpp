#include "game/minigames/arcade/ShortEffect.h"

#include "engine/scene/Engine.h"

using namespace engine;

void ShortEffect::Start() { StartSequence(removeLater()); }

Sequence ShortEffect::removeLater() {
    co_await WaitForSeconds(seconds);
    engine().Destroy(gameObject());
}

void ShortEffect::Register(ClassBuilder<ShortEffect>& b) { b.field("seconds", &ShortEffect::seconds); }

ZUZU_REGISTER_COMPONENT(ShortEffect)
