/*
 * Fits a canvas into an output by the smaller axis ratio: 1080 x 1920 in 1080 x 1080 gives scale
 * 0.5625, offset (236.25, 0).
 */
#include "engine/render/Letterbox.h"

namespace engine {

Letterbox Letterbox::fit(int w, int h, Vec2 canvas) {
    Letterbox lb;
    lb.canvasSize = canvas;
    if (w <= 0 || h <= 0 || canvas.x <= 0 || canvas.y <= 0) return lb;  // nothing to show; keep scale 1
    lb.scale = std::min(w / canvas.x, h / canvas.y);
    lb.offset = {(w - canvas.x * lb.scale) / 2, (h - canvas.y * lb.scale) / 2};
    return lb;
}

}  // namespace engine
