#pragma once
// Position, Euler rotation in degrees and scale, 3 floats each, relative to the parent.
// The world is drawn in 2D: x and y, rotation about z. z orders nothing; sorting does.
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

struct Transform {
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};  // degrees
    Vec3 scale{1, 1, 1};
};

// A 2D affine matrix [a c tx; b d ty] for composing transforms down the hierarchy.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix2D fromTransform(const Transform& t) {
        float rad = t.rotation.z * 3.14159265358979f / 180.f;
        float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * t.scale.x, sn * t.scale.x, -sn * t.scale.y, cs * t.scale.y, t.position.x, t.position.y};
    }
    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix2D inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        float id = 1.f / det;
        Matrix2D r{d * id, -b * id, -c * id, a * id, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
};

}  // namespace engine
