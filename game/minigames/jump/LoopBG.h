#pragma once
// Keeps the jump game's endless background near the object it sits on (the camera): once it is
// 10 units or more above the background piece, the piece steps 10 units up; 10 or more below, 10
// down. The piece repeats every 10 units, so a step never shows. (Stepping the piece to 10 beyond
// the camera instead would leave it at the far threshold, and it would leap back and forth each
// frame while the camera stood there.)
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class LoopBG : public engine::Component {
public:
    static constexpr float kStep = 10;

    engine::GameObject* centerBG = nullptr;

    void Update() override;
    static void Register(engine::ClassBuilder<LoopBG>& b);
};
