#include "game/minigames/donut/PlayerControl.h"

#include "engine/scene/Engine.h"
#include "game/minigames/donut/DonutManager.h"

using namespace engine;

bool PlayerControl::runLive() const {
    return DonutManager::runState.StartGameClick && !DonutManager::runState.Gameover;
}

bool PlayerControl::paused() const { return DonutManager::runState.IsPaused; }

void PlayerControl::kicked() {
    if (DonutManager* m = DonutManager::instance) m->Kicked();
}

void PlayerControl::OnTriggerEnter(GameObject* other) {
    DonutManager* m = DonutManager::instance;
    if (!other || !m || !runLive() || other->tag != "Respawn") return;
    Die();
    m->GameOver(true);
    const Vec2 at = gameObject()->worldPosition();
    gameObject()->setWorldPosition({at.x, 0});
}

void PlayerControl::Register(ClassBuilder<PlayerControl>& b) { registerTapJumpPet(b); }

ZUZU_REGISTER_COMPONENT(PlayerControl)
