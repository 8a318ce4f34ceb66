#pragma once
// The zig-zag walk's world is 3D (x and z along the ground, y up) and is drawn in an isometric
// projection onto the plane the engine draws in. World objects of the game keep their 3D place
// in their transform's position, summed down the hierarchy from the world's root (the game's
// 3D objects are never rotated or scaled); none of them carries a sprite of its own, so the
// engine draws nothing at those numbers. The game's views (SnakeView, IsoFigure) draw them at
// their projection.
//
// The camera looks from behind the walk, above its -x, -z side: +x runs up the screen to the
// right, +z up to the left, and a point further along x + z lies further away.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
struct Time;
}  // namespace engine

namespace snakeiso {

// Drawing units (the engine's world plane: 100 canvas pixels a unit) per world unit along the
// ground's two diagonals, and per world unit of height. The art of the tiles is drawn to them
// (content/art/snakegame/make_snakegame.py).
inline constexpr float kAcross = 0.2598f;  // cos 30 degrees x 0.3
inline constexpr float kAlong = 0.15f;     // sin 30 degrees x 0.3
inline constexpr float kHeight = 0.36f;
// Where the point the camera follows is drawn: a third up from the bottom, so most of the
// screen shows the path ahead.
inline constexpr engine::Vec2 kAnchor{0, -3.2f};
inline constexpr float kPathTop = 2.5f;  // the height of the path's top

// `p` as drawn, with `view` the world point the camera follows.
inline engine::Vec2 project(engine::Vec3 p, engine::Vec3 view) {
    const float dx = p.x - view.x, dy = p.y - kPathTop, dz = p.z - view.z;
    return {kAnchor.x + (dx - dz) * kAcross, kAnchor.y + (dx + dz) * kAlong + dy * kHeight};
}

// How far away a ground point lies: larger is further, drawn earlier.
inline float depth(engine::Vec3 p) { return p.x + p.z; }

// The 3D place of an object: the positions summed from it up to the root.
engine::Vec3 worldPoint(const engine::GameObject* o);
// Where, between the last physics step and the next, this frame falls (0..1): the views draw
// what moves in steps at the point between its last two places, so a frame without a step does
// not stand still.
float stepFraction(const engine::Time& t);

inline engine::Vec3 lerp(engine::Vec3 a, engine::Vec3 b, float f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f};
}

}  // namespace snakeiso
