#pragma once
// The jump game's camera: every physics step it eases toward the pet's height by smoothSpeed
// (0..1) of the way, and only ever rises, so a falling pet drops out of the view.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class CameraFollow : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    float smoothSpeed = 0.125f;

    void FixedUpdate() override;
    static void Register(engine::ClassBuilder<CameraFollow>& b);
};
