#include "game/playroom/WallsSetup.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Camera.h"

using namespace engine;

namespace {
// A collider's shape is built when it enters the world: a new size or offset is taken by
// leaving the world and entering it again.
void fit(Collider2D* wall, Vec2 size, Vec2 offset) {
    if (!wall) return;
    const bool was = wall->enabled();
    wall->setEnabled(false);
    wall->size = size;
    wall->offset = offset;
    wall->setEnabled(was);
}
}  // namespace

void WallsSetup::Start() {
    Camera* cam = mainCam ? mainCam : Camera::main();
    if (!cam) return;
    const float W = Camera::kCanvasWidth, H = Camera::kCanvasHeight;
    // Screen points count up from the bottom edge; the canvas counts down from the top.
    auto world = [&](float x, float y) { return cam->canvasToWorld({x, H - y}); };
    // Offsets are local to each wall's object: the walls' objects stand at the world's origin
    // in the scenes that carry them, so world points serve as offsets.
    const Vec2 across{world(2 * W, 0).x, 0.1f};
    fit(topWall, across, {0, world(0, H).y - 0.3f});
    fit(topWall2, across, {0, world(0, H).y - 0.3f});
    fit(bottomWall, across, {0, world(0, 0).y + 1.55f});
    fit(bottomWall2, across, {0, world(0, 0).y + 1.55f});
    const Vec2 upright{1, world(0, 2 * H).y};
    fit(leftWall, upright, {world(0, 0).x - 0.17f, 0});
    fit(leftWall2, upright, {world(0, 0).x - 0.2f, 0});
    fit(rightWall, upright, {world(W, 0).x + 0.17f, 0});
    fit(rightWall2, upright, {world(W, 0).x + 0.2f, 0});
}

void WallsSetup::Register(ClassBuilder<WallsSetup>& b) {
    b.field("mainCam", &WallsSetup::mainCam);
    b.field("topWall", &WallsSetup::topWall);
    b.field("topWall2", &WallsSetup::topWall2);
    b.field("bottomWall", &WallsSetup::bottomWall);
    b.field("bottomWall2", &WallsSetup::bottomWall2);
    b.field("leftWall", &WallsSetup::leftWall);
    b.field("leftWall2", &WallsSetup::leftWall2);
    b.field("rightWall", &WallsSetup::rightWall);
    b.field("rightWall2", &WallsSetup::rightWall2);
}

ZUZU_REGISTER_COMPONENT(WallsSetup)
