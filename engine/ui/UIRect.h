#pragma once
// The layout box of an interface object: a size in canvas pixels around the object's position.
// Interface objects live under a Canvas; their transform positions are canvas pixels (y down)
// relative to the parent's position, so a panel moves with its children.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class UIRect : public Component {
public:
    Vec2 size{100, 100};     // canvas pixels
    Vec2 pivot{0.5f, 0.5f};  // which point of the box sits at the position (0,0 top left)

    // The box on the canvas (scale of the object and its parents applies).
    Rect canvasRect() const { return canvasRect(gameObject()->localToWorld()); }
    // The same, given the object's localToWorld() (a caller that needs it too asks once).
    Rect canvasRect(const Matrix2D& world) const;
    bool canvasBounds(Rect& out) const override {
        out = canvasRect();
        return true;
    }
    static void Register(ClassBuilder<UIRect>& b);
};

// The canvas rectangle of an interface object: its UIRect's, or an empty box at its position.
Rect canvasRectOf(const GameObject* o);
Rect canvasRectOf(const GameObject* o, const Matrix2D& world);  // given o->localToWorld()

}  // namespace engine
