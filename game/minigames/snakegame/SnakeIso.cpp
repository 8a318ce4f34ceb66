#include "game/minigames/snakegame/SnakeIso.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace snakeiso {

engine::Vec3 worldPoint(const engine::GameObject* o) {
    engine::Vec3 p{0, 0, 0};
    for (; o; o = o->parent()) p = p + o->transform.position;
    return p;
}

float stepFraction(const engine::Time& t) {
    if (t.fixedDeltaTime <= 0) return 1;
    return std::clamp(static_cast<float>((t.time - t.fixedTime) / t.fixedDeltaTime), 0.f, 1.f);
}

}  // namespace snakeiso
