#include "game/minigames/snakegame/SnakeAnimator.h"

#include "game/minigames/snakegame/SnakeMove.h"

void SnakeAnimator::Enablewater(bool i) {
    if (WaterPart) WaterPart->SetActive(i);
    if (i) PlaySound(kSplashSound);
}

void SnakeAnimator::PlaySound(int i) {
    // The pet's sounds play from its body (SnakeMove), only while sound is on.
    if (SnakeMove* pet = SnakeMove::instance) pet->PlaySound(i);
}

void SnakeAnimator::Register(engine::ClassBuilder<SnakeAnimator>& b) {
    b.field("WaterPart", &SnakeAnimator::WaterPart);
    b.op("Enablewater", &SnakeAnimator::Enablewater);
    b.op("PlaySound", &SnakeAnimator::PlaySound);
}

ZUZU_REGISTER_COMPONENT(SnakeAnimator)
