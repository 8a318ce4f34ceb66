#pragma once
// The living-room light: a tap switches it on or off.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class LightLivingRoom : public engine::Component {
public:
    engine::GameObject* Light = nullptr;
    int countfortutorial = 0;  // kept for the scene; never read

    void Click();
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const engine::Touch&) override { Click(); }
    static void Register(engine::ClassBuilder<LightLivingRoom>& b);
};
