#pragma once
// The full-screen tap area of the zig-zag walk: a press anywhere over the world (under the
// interface) switches the pet's heading at once, on the press rather than the release, so a
// turn comes when the finger lands.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class SnakeTap : public engine::Component {
public:
    void OnTouchDown(const engine::Touch&) override;
    static void Register(engine::ClassBuilder<SnakeTap>& b);
};
