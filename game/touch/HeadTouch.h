#pragma once
// The pet's head zone. Taps bonk the pet: "HeadPunch", then "HeadPunch 1", and the third tap
// knocks it over ("Fall" and "Fall2" by turns, shared by both forms' heads), except in the
// kitchen and the bed close-up, where the count starts again. A sleeping pet only winces.
// While the pet lies after a fall, taps are ignored until the fall ends (IsNotFalled).
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class HeadTouch : public engine::Component {
public:
    static inline bool fallcount = false;  // false: the next fall is "Fall", true: "Fall2"

    int pounch = 0;  // taps since the last fall on this zone, 0..2

    void OnTouchUpAsButton(const engine::Touch&) override;
    static void Register(engine::ClassBuilder<HeadTouch>& b);
};
