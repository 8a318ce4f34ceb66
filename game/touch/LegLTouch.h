#pragma once
// The pet's left leg zone: a tap makes the awake pet kick, "LegPunch L" and
// "LegPunch L 1" by turns, starting with the first. Ignored while the pet sleeps, lies after a
// fall or a modal panel is open.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class LegLTouch : public engine::Component {
public:
    static inline bool pounch = false;  // false: the next kick is "LegPunch L", true: "LegPunch L 1"

    void OnTouchUpAsButton(const engine::Touch&) override;
    static void Register(engine::ClassBuilder<LegLTouch>& b);
};
