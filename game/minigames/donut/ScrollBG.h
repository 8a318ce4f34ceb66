#pragma once
// A background strip of the donut game that scrolls as a repeating texture would: Offset grows
// by Scroll x dt / -3 on the far layer (i set) and by Scroll x dt x 1.5 on the near one, and the
// strip shows its picture shifted by Offset in repeats of tileWidth (its copies side by side as
// children), so nothing is redrawn but where it stands.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ScrollBG : public engine::Component {
public:
    bool i = false;
    engine::Vec2 Scroll{0.05f, 0};
    engine::Vec2 Offset{0, 0};
    float tileWidth = 10.8f;  // world units of one repeat of the picture

    void Start() override;
    void Update() override;
    static void Register(engine::ClassBuilder<ScrollBG>& b);

private:
    float baseX_ = 0;
};
