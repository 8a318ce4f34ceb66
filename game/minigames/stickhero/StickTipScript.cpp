#include "game/minigames/stickhero/StickTipScript.h"

#include "engine/physics/Collider2D.h"
#include "game/minigames/stickhero/StickHeroScript.h"

using namespace engine;

void StickTipScript::OnTriggerEnter(GameObject* other) {
    StickHeroScript* game = StickHeroScript::Instance;
    if (!game || !other || !gameObject()->activeSelf()) return;
    const std::string& name = other->name;
    const bool ahead = other->parent() == game->_nextPlatform;
    if (name == "Bonus" || name == "Platform" || name == "PlatformEnd") {
        if (StickHeroScript::isDead || !ahead) return;
        // The mark lies on the platform's top: a tip on both is a tip on the mark, whichever
        // contact comes first.
        GameObject* mark = other->parent()->child(1);
        auto* markShape = mark && mark->activeInHierarchy() ? mark->GetComponent<Collider2D>() : nullptr;
        const bool onMark = name == "Bonus" || (markShape && markShape->OverlapPoint(gameObject()->worldPosition()));
        game->SetSurvival();
        if (onMark) {
            game->AddScore(2);
            game->PlayEffect(game->bonusPoint);
            const Vec2 at = mark ? mark->worldPosition() : gameObject()->worldPosition();
            game->ShowBonusAt(at.x, at.y);
        } else {
            game->AddOneScore();
        }
        gameObject()->SetActive(false);
    } else if (name == "Player") {
        if (StickHeroScript::isSurvival) return;
        game->Death();
        gameObject()->SetActive(false);
    }
}

void StickTipScript::Register(ClassBuilder<StickTipScript>& b) { (void)b; }

ZUZU_REGISTER_COMPONENT(StickTipScript)
