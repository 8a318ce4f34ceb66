#pragma once
// The living-room light: a tap switches it on or off. On, the lamp's glow shines (Light); off,
// the room dims and the shade goes dark (Dark, shown exactly while Light is hidden).
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class LightLivingRoom : public engine::Component {
public:
    engine::GameObject* Light = nullptr;  // the lamp's glow, shown while the lamp is on; may be null
    engine::GameObject* Dark = nullptr;   // the dimmed room and unlit shade; may be null
    int countfortutorial = 0;             // kept for the scene; never read

    void Start() override;
    void Click();
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const engine::Touch&) override { Click(); }
    static void Register(engine::ClassBuilder<LightLivingRoom>& b);
};
