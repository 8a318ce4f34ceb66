#pragma once
// A sensor inside a donut ring: every contact of the pet (the object named "Player") counts on
// its ring (Don, the nearest RingControl above it when the scene names none).
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class RingControl;

class DonutColl : public engine::Component {
public:
    static constexpr const char* kPlayer = "Player";

    RingControl* Don = nullptr;

    void Awake() override;
    void OnTriggerEnter(engine::GameObject* other) override;
    static void Register(engine::ClassBuilder<DonutColl>& b);
};
