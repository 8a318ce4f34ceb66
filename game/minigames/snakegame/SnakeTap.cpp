#include "game/minigames/snakegame/SnakeTap.h"

#include "game/minigames/snakegame/SnakeMove.h"

void SnakeTap::OnTouchDown(const engine::Touch&) {
    if (SnakeMove* pet = SnakeMove::instance) pet->Click();
}

void SnakeTap::Register(engine::ClassBuilder<SnakeTap>&) {}

ZUZU_REGISTER_COMPONENT(SnakeTap)
