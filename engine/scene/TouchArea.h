#pragma once
// A world object's hit area for touches: a box or a circle in the object's local space.
// Touch callbacks go to every component on the object (the pet's head, a lamp...).
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class TouchArea : public Component {
public:
    enum Shape { Box = 0, Circle = 1 };
    int shape = Box;
    Vec2 size{1, 1};       // box width and height, local units
    float radius = 0.5f;   // circle radius, local units
    Vec2 offset{0, 0};     // centre in local units
    int sortingOrder = 0;  // among world areas, the higher is on top

    bool hitTest(Vec2 canvasPoint, HitDepth& depth) const override;
    bool handlesTouches() const override { return true; }
    bool canvasBounds(Rect& out) const override;
    static void Register(ClassBuilder<TouchArea>& b);
};

}  // namespace engine
