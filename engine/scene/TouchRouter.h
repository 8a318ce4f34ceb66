#pragma once
// The frame's input step: turns queued pointer events into touches and into touch callbacks on
// the object under the pointer (the interface above the world). While a pointer is held its
// object gets a drag callback every frame, moving or not.
#include "engine/core/Math.h"

namespace engine {

class Engine;
class GameObject;

class TouchRouter {
public:
    static void process(Engine& engine);
    // The object a touch at this canvas point would go to, after bubbling; may be null.
    static GameObject* pick(Engine& engine, Vec2 canvasPoint);
    // The object whose hit area is on top at this point, before bubbling; may be null.
    static GameObject* hitObject(Engine& engine, Vec2 canvasPoint);
};

}  // namespace engine
