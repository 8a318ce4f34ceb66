#pragma once
// The pet's belly zone. Stroking it (a touch held and moved on it) raises happiness on every
// frame of the stroke, 0.05 a frame (0.4 in the tutorial), about 3 points a second at 60 frames
// per second; after 0.4 s of stroking the pet melts into "Patting_Start" with the cuddle
// effect. A short poke (released within 0.4 s) plays "StomachPunch" instead, except in the
// tutorial. Strokes are ignored with a panel open or after a fall, and outside the tutorial
// also while the pet sleeps or needs the toilet badly (toilet meter below 20).
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class StomachTouch : public engine::Component {
public:
    static inline float time_ = 0;     // seconds of the current stroke, 0 between strokes
    static inline bool check = false;  // set 1 s after a cuddle started, cleared by every stroke frame

    int randomvalue = 0;  // drawn at each poke; no reaction depends on it

    void OnTouchDrag(const engine::Touch&) override;
    void OnTouchUp(const engine::Touch&) override;
    static void Register(engine::ClassBuilder<StomachTouch>& b);

private:
    engine::SequenceHandle checkLater_ = 0;
};
