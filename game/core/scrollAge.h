#pragma once
// Swiping the age picker: a finger that moves more than `threshold` canvas pixels up from where
// it was steps one year back (AgePick::DownGo), down steps one year on (AgePick::UpGo); each
// step starts measuring again from the finger's new height, so a long swipe steps repeatedly.
// Reads the engine's touches every frame; only the first touch counts.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class scrollAge : public engine::Component {
public:
    float positionY = 0;   // canvas pixels (y down): the touch's height at the last step
    float threshold = 40;  // canvas pixels a finger must travel for one step

    void Update() override;
    static void Register(engine::ClassBuilder<scrollAge>& b);

private:
    bool tracking_ = false;  // a touch began while this was running
};
