#pragma once
// The mini-game object in the house: a tap opens the hub of mini games in place of the house.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class MiniGameCollider : public engine::Component {
public:
    bool click = false;  // double-tap guard, cleared 0.5 s after a tap

    void Click();
    void ClearClick() { click = false; }
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const engine::Touch&) override { Click(); }
    static void Register(engine::ClassBuilder<MiniGameCollider>& b);
};
