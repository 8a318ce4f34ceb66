#pragma once
// How the fixed 1080 x 1920 canvas sits in an output of any size: scaled uniformly by
// min(w / 1080, h / 1920), centred; the rest is bars. Output pixels have y down, like the canvas.
#include "engine/core/Affine2.h"
#include "engine/render/Camera2D.h"

namespace engine {

struct Letterbox {
    float scale = 1;  // output pixels per canvas pixel, > 0
    Vec2 offset;      // output pixels: where canvas (0, 0) lands
    Vec2 canvasSize = kCanvasSize;

    static Letterbox fit(int outputWidth, int outputHeight, Vec2 canvas = kCanvasSize);

    Affine2 canvasToOutput() const { return Affine2::translate(offset) * Affine2::scale(scale); }
    Vec2 toOutput(Vec2 canvas) const { return offset + canvas * scale; }
    Vec2 toCanvas(Vec2 output) const { return (output - offset) / scale; }
    // The canvas area in output pixels.
    Rect canvasRect() const { return {offset.x, offset.y, canvasSize.x * scale, canvasSize.y * scale}; }
};

}  // namespace engine
