#pragma once
// An orthographic 2D camera over the world: its object's position is the centre of the view,
// `orthographicSize` half the visible world height. The canvas is the game's fixed logical
// screen (1080 × 1920, y down); the world is y up.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

    float orthographicSize = 9.6f;  // world units from the centre to the top edge
    Color backgroundColor{0.98f, 0.9f, 0.84f, 1};
    int depth = 0;  // the live camera with the highest depth is the main one

    static Camera* main();
    Vec2 worldToCanvas(Vec2 world) const;
    Vec2 canvasToWorld(Vec2 canvas) const;
    float pixelsPerUnit() const { return kCanvasHeight / (2 * orthographicSize); }
    // World-to-canvas as a matrix, for drawing.
    Matrix2D viewMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
    static void Register(ClassBuilder<Camera>& b);

private:
    static inline std::vector<Camera*> live_;
};

}  // namespace engine
