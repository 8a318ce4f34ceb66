#pragma once
// The claw machine's catch button: released in a paid game (in the tutorial, at its step) it
// sends the claw down ("Catch" on the machine's animator), and 2 s later the claw rises and its
// carriage runs home at one unit a second; the prize comes out 4.5 s after the press and the
// machine is ready for the next game at 5 s.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AnimatorComponent;
class AudioSource;
class TouchArea;
}  // namespace engine

class ButtonClickCatch : public engine::Component {
public:
    static constexpr float kReturnSpeed = 1;  // world units per second
    static constexpr float kGrabSeconds = 2;  // the claw's drop and grab
    static constexpr float kPrizeAfterReturn = 2.5f;
    static constexpr float kReadyAfterReturn = 3;
    // The claw is on its way home. A static, as the room's other controls see it; cleared on entering.
    static inline bool click = false;
    static void setClick(bool v) { click = v; }

    engine::AnimatorComponent* anim = nullptr;  // the machine: states "Catch" and "Start"
    engine::GameObject* CatherMove = nullptr;   // the claw's carriage
    engine::TouchArea* coll = nullptr;          // the button's hit area
    engine::Vec3 StartPos{0, 0, 0};             // the button at rest (local)
    engine::Vec3 EndPos{0, -0.15f, 0};          // the button pressed (local)
    engine::Vec3 ChacherMovePoz{0, 0, 0};       // the carriage's home, taken when the scene starts
    engine::AudioSource* soundcontrol = nullptr;

    void Start() override;
    void Update() override;
    void OnTouchUpAsButton(const engine::Touch&) override;
    bool handlesTouches() const override { return true; }
    void Press();
    void Return();
    void Ready();
    static void Register(engine::ClassBuilder<ButtonClickCatch>& b);
};
