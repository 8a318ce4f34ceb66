/*
 * Computes an interface object's upright box on the canvas from its world matrix, size and pivot.
 */
#include "engine/ui/UIRect.h"

namespace engine {

Rect UIRect::canvasRect(const Matrix2D& m) const {
    Vec2 origin = m.apply({0, 0});
    // The lengths of the matrix's axes give the scale without the rotation. A 100x40 box with a
    // centred pivot, scaled by 2 at (300, 200), becomes 200x80 from (200, 160).
    Vec2 scale{std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
    float w = size.x * scale.x, h = size.y * scale.y;
    return {origin.x - w * pivot.x, origin.y - h * pivot.y, w, h};
}

Rect canvasRectOf(const GameObject* o) { return canvasRectOf(o, o->localToWorld()); }

Rect canvasRectOf(const GameObject* o, const Matrix2D& world) {
    if (auto* r = o->GetComponent<UIRect>()) return r->canvasRect(world);
    Vec2 p = world.apply({0, 0});
    return {p.x, p.y, 0, 0};
}

void UIRect::Register(ClassBuilder<UIRect>& b) {
    b.field("size", &UIRect::size);
    b.field("pivot", &UIRect::pivot);
}

}  // namespace engine
