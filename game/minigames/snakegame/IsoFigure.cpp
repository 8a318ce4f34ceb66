#include "game/minigames/snakegame/IsoFigure.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "game/minigames/snakegame/FollowCam.h"
#include "game/minigames/snakegame/SnakeIso.h"
#include "game/minigames/snakegame/SnakeMove.h"

using namespace engine;

namespace {
constexpr float kNarrowest = 0.3f;  // the figure's width at the middle of a turn
}

void IsoFigure::LateUpdate() {
    if (!body || !cam) return;
    Vec3 at = body->transform.position;
    if (auto* move = body->GetComponent<SnakeMove>())
        at = snakeiso::lerp(move->previousPosition(), at, snakeiso::stepFraction(engine().time()));
    const Vec2 p = snakeiso::project(at, cam->lookPoint());
    gameObject()->transform.position = {p.x, p.y, 0};
    if (!turn) return;
    // Rotation about y: 90 faces +x (drawn up-right), 0 faces +z (up-left).
    const float side = std::clamp(body->transform.rotation.y / 90.f, 0.f, 1.f) * 2 - 1;
    const float width = std::max(kNarrowest, std::fabs(side));
    Vec3& s = turn->transform.scale;
    s.x = (side < 0 ? -width : width) * std::fabs(s.y);
}

void IsoFigure::Register(ClassBuilder<IsoFigure>& b) {
    b.field("body", &IsoFigure::body);
    b.field("cam", &IsoFigure::cam);
    b.field("turn", &IsoFigure::turn);
}

ZUZU_REGISTER_COMPONENT(IsoFigure)
