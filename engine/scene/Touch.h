#pragma once
// One pointer contact as components see it. Mouse and finger input both arrive as touches.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 canvasPosition;   // logical canvas pixels, y down
    Vec2 deltaPosition;    // canvas pixels since the last frame
    Vec2 worldPosition;    // through the main camera, y up
};

}  // namespace engine
