/*
 * Converts between world and canvas through one transform, whose inverse serves the way back.
 */
#include "engine/render/Camera2D.h"

namespace engine {

float Camera2D::pixelsPerUnit() const {
    // The floor avoids dividing by zero. Size 5 on a 1920-high canvas gives 192 pixels per unit.
    float size = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    return canvasSize.y / (2 * size);
}

Affine2 Camera2D::viewTransform() const {
    float ppu = pixelsPerUnit();
    // Applied right to left: camera to origin, scale with y flipped, then centre.
    return Affine2::translate(canvasSize * 0.5f) * Affine2::scale(Vec2{ppu, -ppu}) * Affine2::translate(position * -1);
}

Vec2 Camera2D::worldToCanvas(Vec2 world) const { return viewTransform().apply(world); }

Vec2 Camera2D::canvasToWorld(Vec2 canvas) const { return viewTransform().inverse().apply(canvas); }

Rect Camera2D::visibleWorld() const {
    float ppu = pixelsPerUnit();
    float w = canvasSize.x / ppu, h = canvasSize.y / ppu;
    return {position.x - w / 2, position.y - h / 2, w, h};
}

}  // namespace engine
