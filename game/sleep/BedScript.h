#pragma once
// The bed in the bedroom overview: a tap shows the bed close-up with the lamp.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class BedScript : public engine::Component {
public:
    void Click();
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const engine::Touch&) override { Click(); }
    static void Register(engine::ClassBuilder<BedScript>& b) { b.op("Click", &BedScript::Click); }
};
