#pragma once
// The play room's door to the claw machine: a tap released on it asks the room to let the pet
// through to "CatchRoom".
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class GoToCatch : public engine::Component {
public:
    void OnTouchUpAsButton(const engine::Touch&) override;
    bool handlesTouches() const override { return true; }
    void Click();
    static void Register(engine::ClassBuilder<GoToCatch>& b);
};
