#pragma once
// An orthographic 2D camera mapping the world (units, y up) to the canvas (pixels, y down).
// The camera's position shows at the canvas centre; `orthographicSize` is half the visible
// world height, so one world unit is canvas.h / (2 * orthographicSize) pixels.
#include "engine/core/Affine2.h"

namespace engine {

constexpr Vec2 kCanvasSize{1080, 1920};

struct Camera2D {
    Vec2 position;               // world units
    float orthographicSize = 5;  // world units, > 0
    Vec2 canvasSize = kCanvasSize;

    float pixelsPerUnit() const;
    Vec2 worldToCanvas(Vec2 world) const;
    Vec2 canvasToWorld(Vec2 canvas) const;
    // The Affine2 doing worldToCanvas, to push on a DrawList for world-space drawing.
    Affine2 viewTransform() const;
    // Visible world rectangle (x, y = bottom-left in world units).
    Rect visibleWorld() const;
};

}  // namespace engine
