#include "game/minigames/jump/JumpPlayerControll.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "game/minigames/jump/JumpManager.h"
#include "game/minigames/jump/LedgeActivity.h"

using namespace engine;

namespace {
LedgeActivity* ledgeOf(GameObject* o) {
    for (; o; o = o->parent())
        if (auto* ledge = o->GetComponent<LedgeActivity>()) return ledge;
    return nullptr;
}
}  // namespace

bool JumpPlayerControll::runLive() const {
    return JumpManager::runState.StartGameClick && !JumpManager::runState.Gameover;
}

bool JumpPlayerControll::paused() const { return JumpManager::runState.IsPaused; }

void JumpPlayerControll::kicked() {
    if (JumpManager* m = JumpManager::instance) m->Kicked();
}

void JumpPlayerControll::OnTriggerEnter(GameObject* other) {
    JumpManager* m = JumpManager::instance;
    // Only a live run meets the tower: a pet held still on the panel touches nothing that counts.
    if (!other || !m || !runLive()) return;
    const bool catcher = other->name == kCatcher;
    LedgeActivity* ledge = catcher ? nullptr : ledgeOf(other);
    if (other->tag == "Respawn") {
        m->AdCount();
        if (auto* sensor = other->GetComponent<Collider2D>()) sensor->setEnabled(false);
    } else if (other->tag == "Finish") {
        Die();
        m->GameOver(true);
        if (catcher) {
            const Camera* cam = Camera::main();
            const float camY = cam ? cam->gameObject()->worldPosition().y : 0;
            gameObject()->setWorldPosition({0, camY - kBelowCameraAfterFall});
        } else if (ledge) {
            ledge->DisableAll();
        }
    }
    m->InstantiateTemplate();
    if (ledge) ledge->StartCheck();
}

void JumpPlayerControll::Register(ClassBuilder<JumpPlayerControll>& b) { registerTapJumpPet(b); }

ZUZU_REGISTER_COMPONENT(JumpPlayerControll)
