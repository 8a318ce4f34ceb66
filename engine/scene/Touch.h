#pragma once
// One pointer contact as components see it. Mouse and finger input both arrive as touches.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 canvasPosition;  // logical canvas pixels, y down
    Vec2 deltaPosition;   // canvas pixels since the last frame
    Vec2 worldPosition;   // through the main camera, y up
    // The object this contact began on (after bubbling), null over nothing. It stays with the
    // touch, so a press and release that arrive in one frame still say where the press was.
    // Compare it, never follow it: the object may be destroyed later in the frame.
    GameObject* object = nullptr;
};

}  // namespace engine
