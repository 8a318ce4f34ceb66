#pragma once
// The bedroom lamp: in the bed close-up a tap puts the pet to sleep (lights off) or wakes it.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class LampScript : public engine::Component {
public:
    static inline LampScript* instance = nullptr;  // kept for the scene's references; never set
    engine::GameObject* LampImage = nullptr;       // the lamp's lit picture

    void Click();
    void Start() override;
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const engine::Touch&) override { Click(); }
    static void Register(engine::ClassBuilder<LampScript>& b);
};
