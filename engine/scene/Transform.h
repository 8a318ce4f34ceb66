#pragma once
// Position, Euler rotation in degrees and scale, 3 floats each, relative to the parent.
// The world is drawn in 2D: x and y, rotation about z. z orders nothing; sorting does.
#include "engine/core/Affine2.h"
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

struct Transform {
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};  // degrees
    Vec3 scale{1, 1, 1};
    bool operator==(const Transform&) const = default;
};

// Transforms compose down the hierarchy as 2D affine matrices.
using Matrix2D = Affine2;

inline Affine2 toAffine(const Transform& t) {
    float rad = t.rotation.z * 3.14159265358979f / 180.f;
    return Affine2::trs({t.position.x, t.position.y}, rad, {t.scale.x, t.scale.y});
}

}  // namespace engine
