/*
 * Factories that build a VectorShape by setting its kind and the members that kind reads, leaving
 * the others at their defaults.
 */
#include "engine/render/VectorShape.h"

namespace engine {

VectorShape VectorShape::ellipse(Vec2 c, Vec2 r, Fill f) {
    VectorShape s;
    s.kind = ShapeKind::Ellipse, s.center = c, s.radii = r, s.fill = f;
    return s;
}

VectorShape VectorShape::roundedRect(const Rect& r, float radius, Fill f) {
    return roundedRect(r, radius, radius, radius, radius, f);
}

VectorShape VectorShape::roundedRect(const Rect& r, float tl, float tr, float br, float bl, Fill f) {
    VectorShape s;
    s.kind = ShapeKind::RoundedRect, s.rect = r, s.fill = f;
    // Clockwise from top-left, the same order in which the sprite parser stores a "radius" array.
    s.corners[0] = tl, s.corners[1] = tr, s.corners[2] = br, s.corners[3] = bl;
    return s;
}

VectorShape VectorShape::polygon(std::vector<Vec2> pts, Fill f) {
    VectorShape s;
    s.kind = ShapeKind::Polygon, s.points = std::move(pts), s.fill = f;
    return s;
}

VectorShape VectorShape::pathShape(std::vector<PathCommand> cmds, bool closed, Fill f) {
    VectorShape s;
    s.kind = ShapeKind::Path, s.path = std::move(cmds), s.closed = closed, s.fill = f;
    return s;
}

VectorShape VectorShape::polyline(std::vector<Vec2> pts, float width, Color color, bool closed) {
    VectorShape s;
    s.kind = ShapeKind::Polyline, s.points = std::move(pts), s.closed = closed;
    // The look of the line goes into outline; the fill has to be cleared because a default Fill is
    // solid.
    s.fill = Fill::none(), s.outline = {width, color};
    return s;
}

}  // namespace engine
