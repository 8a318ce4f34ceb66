#include "game/minigames/jump/LedgeActivity.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"

using namespace engine;

void LedgeActivity::Awake() {
    const bool findEnemies = Enemyies.empty();
    std::vector<Collider2D*> all;
    gameObject()->GetComponentsInChildren<Collider2D>(all, true);
    for (Collider2D* c : all) {
        const std::string& tag = c->gameObject()->tag;
        if (findEnemies && tag == "Finish") Enemyies.push_back(c);
        else if (!Get && tag == "Respawn") Get = c;
    }
}

void LedgeActivity::StartCheck() {
    if (checking_) return;
    checking_ = true;
    StartSequence(checkBelow());
}

Sequence LedgeActivity::checkBelow() {
    for (;;) {
        co_await WaitForSeconds(kCheckSeconds);
        const Camera* cam = Camera::main();
        if (cam && gameObject()->worldPosition().y < cam->gameObject()->worldPosition().y - kGoneBelow) {
            engine().Destroy(gameObject());
            co_return;
        }
    }
}

void LedgeActivity::DisableAll() {
    for (Collider2D* c : Enemyies)
        if (c) c->setEnabled(false);
    if (Get) Get->setEnabled(false);
}

void LedgeActivity::Register(ClassBuilder<LedgeActivity>& b) {
    b.field("Enemyies", &LedgeActivity::Enemyies);
    b.field("Get", &LedgeActivity::Get);
    b.op("StartCheck", &LedgeActivity::StartCheck);
    b.op("DisableAll", &LedgeActivity::DisableAll);
}

ZUZU_REGISTER_COMPONENT(LedgeActivity)
