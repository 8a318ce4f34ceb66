/*
 * Tests touches against a box or circle in the object's local space and reports the shape's extent
 * on the canvas, both through the main camera and both failing without one.
 */
#include "engine/scene/TouchArea.h"

#include <algorithm>

#include "engine/scene/Camera.h"

namespace engine {

bool TouchArea::hitTest(Vec2 canvasPoint, HitDepth& depth) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    // Undoing the object's transform on the point lets the plain shape test cover rotation and
    // scale.
    Vec2 local = gameObject()->localToWorld().inverse().apply(cam->canvasToWorld(canvasPoint)) - offset;
    bool inside = shape == Circle ? local.length() <= radius
                                  : (std::fabs(local.x) <= size.x / 2 && std::fabs(local.y) <= size.y / 2);
    if (!inside) return false;
    depth = {0, sortingOrder};
    return true;
}

bool TouchArea::canvasBounds(Rect& out) const {
    Camera* cam = Camera::main();
    if (!cam) return false;
    Vec2 half = shape == Circle ? Vec2{radius, radius} : size / 2;
    Matrix2D m = cam->viewMatrix() * gameObject()->localToWorld();
    // Starts inverted so the first corner sets all four limits. Taking the extremes of every
    // corner copes with rotation and a flipped y axis; a circle is measured by its enclosing
    // square.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner : {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{-half.x, half.y}, Vec2{half.x, half.y}}) {
        Vec2 p = m.apply(corner + offset);
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

void TouchArea::Register(ClassBuilder<TouchArea>& b) {
    b.field("shape", &TouchArea::shape);
    b.field("size", &TouchArea::size);
    b.field("radius", &TouchArea::radius);
    b.field("offset", &TouchArea::offset);
    b.field("sortingOrder", &TouchArea::sortingOrder);
}

}  // namespace engine
