#pragma once
// A 2D affine transform (rotation, scale, shear, translation) as a small value type.
// Maps p to (a*x + c*y + tx, b*x + d*y + ty). Composition reads right to left like matrices:
// (A * B).apply(p) == A.apply(B.apply(p)). Angles are in radians, y points down on the canvas,
// so a positive angle turns clockwise on screen.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine2 identity() { return {}; }
    static constexpr Affine2 translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static constexpr Affine2 scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static constexpr Affine2 scale(float s) { return {s, 0, 0, s, 0, 0}; }
    static Affine2 rotate(float radians) {
        float cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    // translate(position) * rotate(radians) * scale(s): the usual object placement.
    static Affine2 trs(Vec2 position, float radians, Vec2 s) {
        return translate(position) * rotate(radians) * scale(s);
    }

    constexpr Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Applies the linear part only (directions, sizes).
    constexpr Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float determinant() const { return a * d - b * c; }
    // The uniform scale this transform applies to areas, as a length factor (for curve detail).
    float scaleFactor() const { return std::sqrt(std::fabs(determinant())); }
    // The larger of the lengths it gives the source's two axes: the detail a shape squashed on
    // one axis needs along the other (the area's factor would be coarser there, and an edge's
    // fringe wider, by the square root of the squash).
    float maxScale() const { return std::max(std::hypot(a, b), std::hypot(c, d)); }
    // Identity when the transform is singular (a zero scale), so callers never divide by zero.
    Affine2 inverse() const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) return identity();
        float inv = 1.f / det;
        Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    constexpr bool operator==(const Affine2&) const = default;
};

}  // namespace engine
