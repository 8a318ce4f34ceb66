#pragma once
// Small motion helpers the game's dragged tools share: stepping a vector toward a target at a
// speed, and the look rotation of a 3D engine (a quaternion whose forward axis points along a
// direction with the world's up kept up), which the tools scale into tilts.
#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace motion {

using engine::Vec3;

inline Vec3 moveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d{to.x - from.x, to.y - from.y, to.z - from.z};
    float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (len <= maxStep || len == 0) return to;
    float k = maxStep / len;
    return {from.x + d.x * k, from.y + d.y * k, from.z + d.z * k};
}

// The quaternion of a rotation whose forward axis points along `dir`, with the world's up
// kept up (the usual look rotation of a 3D engine).
inline std::array<float, 4> lookRotation(Vec3 dir) {
    auto norm = [](Vec3 v) {
        float l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        return l > 0 ? Vec3{v.x / l, v.y / l, v.z / l} : Vec3{0, 0, 1};
    };
    auto cross = [](Vec3 a, Vec3 b) {
        return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    };
    Vec3 f = norm(dir);
    Vec3 r = cross({0, 1, 0}, f);
    if (r.x == 0 && r.y == 0 && r.z == 0) r = {1, 0, 0};
    r = norm(r);
    Vec3 u = cross(f, r);
    // Rotation matrix columns r, u, f to quaternion (x, y, z, w).
    float m00 = r.x, m11 = u.y, m22 = f.z;
    float trace = m00 + m11 + m22;
    float x, y, z, w;
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        w = s / 4;
        x = (u.z - f.y) / s;
        y = (f.x - r.z) / s;
        z = (r.y - u.x) / s;
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1 + m00 - m11 - m22) * 2;
        w = (u.z - f.y) / s;
        x = s / 4;
        y = (u.x + r.y) / s;
        z = (f.x + r.z) / s;
    } else if (m11 > m22) {
        float s = std::sqrt(1 + m11 - m00 - m22) * 2;
        w = (f.x - r.z) / s;
        x = (u.x + r.y) / s;
        y = s / 4;
        z = (f.y + u.z) / s;
    } else {
        float s = std::sqrt(1 + m22 - m00 - m11) * 2;
        w = (r.y - u.x) / s;
        x = (f.x + r.z) / s;
        y = (f.y + u.z) / s;
        z = s / 4;
    }
    return {x, y, z, w};
}

}  // namespace motion
