#pragma once
// A toy in the play room: a tap throws it up and a little to one side, and it tumbles back down
// between the room's walls.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ToyKick : public engine::Component {
public:
    float impulse = 6;  // upward, world units of mass times units per second

    void Kick();
    void OnTouchUpAsButton(const engine::Touch&) override { Kick(); }
    bool handlesTouches() const override { return true; }
    static void Register(engine::ClassBuilder<ToyKick>& b);
};
