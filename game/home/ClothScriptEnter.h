/*
 * Makes its object tappable: a touch released on it as a button runs the same Click that is
 * registered as an operation.
 */
#pragma once
// The wardrobe door: a tap enters the wardrobe.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ClothScriptEnter : public engine::Component {
public:
    void Click();
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const engine::Touch&) override { Click(); }
    static void Register(engine::ClassBuilder<ClothScriptEnter>& b) { b.op("Click", &ClothScriptEnter::Click); }
};
