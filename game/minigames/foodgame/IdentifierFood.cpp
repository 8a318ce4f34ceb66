#include "game/minigames/foodgame/IdentifierFood.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "game/minigames/foodgame/FoodGameManager.h"

using namespace engine;

namespace {
// Moves `from` toward `to` by at most `step`, stopping on it.
Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    float dx = to.x - from.x, dy = to.y - from.y;
    float d = std::sqrt(dx * dx + dy * dy);
    if (d <= step || d == 0) return to;
    return {from.x + dx / d * step, from.y + dy / d * step};
}
}  // namespace

void IdentifierFood::OnEnable() {
    if (started_) return;
    started_ = true;
    Vec2 p = gameObject()->worldPosition();
    positionstart = {p.x, p.y, gameObject()->transform.position.z};
}

void IdentifierFood::Update() {
    if (!FoodGameManager::runState.StartGameClick || FoodGameManager::runState.Gameover) return;
    FoodGameManager* game = FoodGameManager::instance;
    if (!game || gameObject()->pendingDestroy()) return;
    const float dt = engine().time().deltaTime;
    GameObject* self = gameObject();
    Vec2 at = self->worldPosition();
    if (!canmovetobag) {
        speedofobject = 2 * dt * 0.6f * static_cast<float>(FoodGameManager::Level + 1);
        if (at.y + positionstart.y <= kLostWithin) {
            engine().Destroy(self);
            game->AddLife(-1, false);
            return;
        }
        self->setWorldPosition(moveTowards(at, {positionstart.x, -positionstart.y}, speedofobject));
        return;
    }
    GameObject* target = game->bagPoint(Identification);
    if (!target) return;
    Vec2 to = target->worldPosition();
    if (at.y - to.y > kInBag) {
        self->setWorldPosition(moveTowards(at, to, kToBagSpeed * dt));
        // Slerping a scale toward zero keeps its direction and shrinks its length by dt.
        float keep = std::max(0.f, 1 - dt);
        self->transform.scale = {self->transform.scale.x * keep, self->transform.scale.y * keep,
                                 self->transform.scale.z * keep};
        return;
    }
    engine().Destroy(self);
    game->AdCount();
}

void IdentifierFood::Register(ClassBuilder<IdentifierFood>& b) {
    b.field("Identification", &IdentifierFood::Identification);
    b.field("positionstart", &IdentifierFood::positionstart);
    b.field("canmovetobag", &IdentifierFood::canmovetobag);
    b.field("speedofobject", &IdentifierFood::speedofobject);
}

ZUZU_REGISTER_COMPONENT(IdentifierFood)
