#pragma once
// One vector shape in local coordinates (canvas-like: y down, units are canvas pixels at scale
// 1): an ellipse, a rounded rectangle, a polygon, a Bézier path or a polyline, with a fill and
// an optional outline. Pure data; the Tessellator turns it into triangles.
// Filled kinds (ellipse, rounded rectangle, polygon, closed path) are drawn fill first, then the
// outline centred on the edge. Open paths and polylines are strokes only: `outline` gives their
// width and colour, `fill` is ignored.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class ShapeKind { Ellipse, RoundedRect, Polygon, Path, Polyline };

struct PathCommand {
    enum class Op { MoveTo, LineTo, QuadTo, CubicTo, Close };
    Op op = Op::MoveTo;
    // MoveTo/LineTo: p[0] is the point. QuadTo: p[0] control, p[1] end.
    // CubicTo: p[0], p[1] controls, p[2] end. Close: unused.
    Vec2 p[3];
};

enum class FillKind { None, Solid, Linear, Radial };

struct Fill {
    FillKind kind = FillKind::Solid;
    Color color;   // the solid colour; a linear gradient's start; a radial gradient's centre
    Color color2;  // a gradient's end colour
    // Linear: direction in degrees, 0 = left→right, 90 = top→bottom (y down). The gradient
    // spans the shape's bounds projected on that direction.
    float angle = 90;
    // Radial: centre in local units and radius (local units); radius <= 0 means "centre of the
    // bounds, half the larger side".
    Vec2 center;
    float radius = 0;

    static Fill solid(Color c) { return {FillKind::Solid, c, c, 90, {}, 0}; }
    static Fill none() { return {FillKind::None, {}, {}, 90, {}, 0}; }
    static Fill linear(Color from, Color to, float degrees = 90) {
        return {FillKind::Linear, from, to, degrees, {}, 0};
    }
    static Fill radial(Color inner, Color outer, Vec2 center = {}, float radius = 0) {
        return {FillKind::Radial, inner, outer, 0, center, radius};
    }
};

struct Stroke {
    float width = 0;  // local units; 0 = no stroke
    Color color;
    bool enabled() const { return width > 0 && color.a > 0; }
};

struct VectorShape {
    ShapeKind kind = ShapeKind::Polygon;
    Vec2 center;                      // ellipse centre
    Vec2 radii;                       // ellipse radii (x, y), local units
    Rect rect;                        // rounded rectangle
    float corners[4] = {0, 0, 0, 0};  // radii: top-left, top-right, bottom-right, bottom-left
    std::vector<Vec2> points;         // polygon / polyline vertices
    std::vector<PathCommand> path;    // path
    bool closed = true;               // path: filled and closed; polyline: the stroke loops
    Fill fill;
    Stroke outline;

    static VectorShape ellipse(Vec2 c, Vec2 r, Fill f);
    static VectorShape circle(Vec2 c, float r, Fill f) { return ellipse(c, {r, r}, f); }
    static VectorShape roundedRect(const Rect& r, float radius, Fill f);
    static VectorShape roundedRect(const Rect& r, float tl, float tr, float br, float bl, Fill f);
    static VectorShape polygon(std::vector<Vec2> pts, Fill f);
    static VectorShape pathShape(std::vector<PathCommand> cmds, bool closed, Fill f);
    static VectorShape polyline(std::vector<Vec2> pts, float width, Color color, bool closed = false);
    VectorShape& withOutline(float width, Color color) {
        outline = {width, color};
        return *this;
    }
};

// Builders for path commands.
inline PathCommand moveTo(Vec2 p) { return {PathCommand::Op::MoveTo, {p, {}, {}}}; }
inline PathCommand lineTo(Vec2 p) { return {PathCommand::Op::LineTo, {p, {}, {}}}; }
inline PathCommand quadTo(Vec2 c, Vec2 p) { return {PathCommand::Op::QuadTo, {c, p, {}}}; }
inline PathCommand cubicTo(Vec2 c1, Vec2 c2, Vec2 p) { return {PathCommand::Op::CubicTo, {c1, c2, p}}; }
inline PathCommand closePath() { return {PathCommand::Op::Close, {}}; }

}  // namespace engine
