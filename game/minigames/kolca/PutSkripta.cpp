#include "game/minigames/kolca/PutSkripta.h"

#include <cmath>

#include "engine/scene/Engine.h"

using namespace engine;

void PutSkripta::Start() { offset = 0; }

void PutSkripta::Update() {
    float step = Speed * engine().time().deltaTime;
    if (step == 0) return;
    offset = std::fmod(offset + step, 1.f);
    int k = 0;
    for (const auto& tile : gameObject()->children()) {
        tile->transform.position.y = (static_cast<float>(k) - offset) * tileHeight;
        ++k;
    }
}

void PutSkripta::Register(ClassBuilder<PutSkripta>& b) {
    b.staticField("Speed", &PutSkripta::Speed);
    b.field("tileHeight", &PutSkripta::tileHeight);
    b.field("offset", &PutSkripta::offset);
    b.reset([] { Speed = kStartSpeed; });
}

ZUZU_REGISTER_COMPONENT(PutSkripta)
