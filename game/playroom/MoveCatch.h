#pragma once
// The claw machine's lever: held, it leans toward the finger (at most 30 degrees either way,
// turning at most 500 degrees a second) and the claw's carriage runs along the machine at one
// unit a second the way it leans, between MinValue and MaxValue (world x); let go, it springs
// back to rest. It works only in a paid game (and in the tutorial only at the lever's step).
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
}

class MoveCatch : public engine::Component {
public:
    static constexpr float kMaxLean = 30;       // degrees
    static constexpr float kTurnSpeed = 500;    // degrees per second
    static constexpr float kCarriageSpeed = 1;  // world units per second
    static constexpr float kSpringBack = 10;    // fraction of the way back per second
    // The lever is held. A static, as the room's other controls see it; cleared on entering.
    static inline bool click = false;
    static void setClick(bool v) { click = v; }

    float startRot = 0;  // the rest rotation about z, degrees (taken from the scene)
    bool moveback = false;
    engine::GameObject* CatchObject = nullptr;  // the claw's carriage
    float MaxValue = 2.6f;
    float MinValue = -2.6f;
    engine::AudioSource* soundcontrol = nullptr;

    // The lean the lever turns toward for a finger at `pointer` (world), from the lever at `pivot`.
    static float targetLean(engine::Vec2 pivot, engine::Vec2 pointer);

    void Start() override;
    void Update() override;
    void OnTouchDown(const engine::Touch&) override;
    void OnTouchUp(const engine::Touch&) override;
    void OnTouchExit(const engine::Touch&) override;
    bool handlesTouches() const override { return true; }
    static void Register(engine::ClassBuilder<MoveCatch>& b);

private:
    void letGo(bool released);
    engine::Vec2 pointer_{0, 0};
};
