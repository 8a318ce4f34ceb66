#include "game/minigames/donut/ScrollBG.h"

#include <cmath>

#include "engine/scene/Engine.h"

using namespace engine;

void ScrollBG::Start() { baseX_ = gameObject()->transform.position.x; }

void ScrollBG::Update() {
    const float dt = engine().time().deltaTime;
    if (dt == 0) return;
    if (i) Offset = {Offset.x + Scroll.x * dt / -3, Offset.y + Scroll.y * dt / -3};
    else Offset = {Offset.x + Scroll.x * dt * 1.5f, Offset.y + Scroll.y * dt * 1.5f};
    // A texture offset of 1 is one whole repeat: only its fraction shows.
    const float shift = Offset.x - std::floor(Offset.x);
    gameObject()->transform.position.x = baseX_ - shift * tileWidth;
}

void ScrollBG::Register(ClassBuilder<ScrollBG>& b) {
    b.field("i", &ScrollBG::i);
    b.field("Scroll", &ScrollBG::Scroll);
    b.field("Offset", &ScrollBG::Offset);
    b.field("tileWidth", &ScrollBG::tileWidth);
}

ZUZU_REGISTER_COMPONENT(ScrollBG)
