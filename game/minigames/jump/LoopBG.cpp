#include "game/minigames/jump/LoopBG.h"

#include "engine/scene/GameObject.h"

using namespace engine;

void LoopBG::Update() {
    if (!centerBG) return;
    const float y = gameObject()->worldPosition().y;
    const Vec2 c = centerBG->worldPosition();
    if (y - c.y >= kStep) centerBG->setWorldPosition({c.x, c.y + kStep});
    else if (c.y - y >= kStep) centerBG->setWorldPosition({c.x, c.y - kStep});
    else return;
    centerBG->transform.position.z = 0;
}

void LoopBG::Register(ClassBuilder<LoopBG>& b) { b.field("centerBG", &LoopBG::centerBG); }

ZUZU_REGISTER_COMPONENT(LoopBG)
