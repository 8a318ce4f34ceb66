/*
 * Keeps a list of the enabled cameras, picks the main one from it, and converts between world and
 * canvas points through one shared matrix.
 */
#include "engine/scene/Camera.h"

#include <algorithm>

namespace engine {

Camera* Camera::main() {
    Camera* best = nullptr;
    // The comparison is strict, so among equal depths the camera enabled first wins.
    for (Camera* c : live_)
        if (!best || c->depth > best->depth) best = c;
    return best;
}

void Camera::OnEnable() { live_.push_back(this); }
void Camera::OnDisable() { std::erase(live_, this); }

// With orthographicSize 9.6 ppu is 100, so a camera at the origin maps world (1, 2) to canvas
// (640, 760).
Matrix2D Camera::viewMatrix() const {
    Vec2 c = gameObject()->worldPosition();
    float ppu = pixelsPerUnit();
    // canvas = (world - centre) * ppu, y flipped, then moved to the canvas centre.
    return {ppu, 0, 0, -ppu, kCanvasWidth / 2 - c.x * ppu, kCanvasHeight / 2 + c.y * ppu};
}

Vec2 Camera::worldToCanvas(Vec2 w) const { return viewMatrix().apply(w); }
Vec2 Camera::canvasToWorld(Vec2 p) const { return viewMatrix().inverse().apply(p); }

void Camera::Register(ClassBuilder<Camera>& b) {
    b.field("orthographicSize", &Camera::orthographicSize);
    b.field("backgroundColor", &Camera::backgroundColor);
    b.field("depth", &Camera::depth);
    b.reset([] { live_.clear(); });
}

}  // namespace engine
