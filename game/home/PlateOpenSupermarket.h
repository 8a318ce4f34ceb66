#pragma once
// The supermarket plate in the kitchen: a tap opens the supermarket panel.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class PlateOpenSupermarket : public engine::Component {
public:
    void Click();
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const engine::Touch&) override { Click(); }
    static void Register(engine::ClassBuilder<PlateOpenSupermarket>& b) { b.op("Click", &PlateOpenSupermarket::Click); }
};
