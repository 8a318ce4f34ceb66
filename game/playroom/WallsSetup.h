#pragma once
// Invisible walls fitted to the screen's edges once when the scene starts, so that what tumbles
// in the room stays on screen whatever the window's shape: two walls a side, 0.03 units apart,
// the floor 1.55 units above the bottom edge and the ceiling 0.3 units below the top.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

class WallsSetup : public engine::Component {
public:
    engine::Camera* mainCam = nullptr;
    engine::Collider2D* topWall = nullptr;
    engine::Collider2D* topWall2 = nullptr;
    engine::Collider2D* bottomWall = nullptr;
    engine::Collider2D* bottomWall2 = nullptr;
    engine::Collider2D* leftWall = nullptr;
    engine::Collider2D* leftWall2 = nullptr;
    engine::Collider2D* rightWall = nullptr;
    engine::Collider2D* rightWall2 = nullptr;

    void Start() override;
    static void Register(engine::ClassBuilder<WallsSetup>& b);
};
