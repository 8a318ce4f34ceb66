#include "game/minigames/stickhero/StickHeroPlayerScript.h"

#include "game/minigames/stickhero/StickHeroScript.h"

using namespace engine;

void StickHeroPlayerScript::OnTriggerEnter(GameObject* other) {
    StickHeroScript* game = StickHeroScript::Instance;
    if (!game || !other) return;
    const std::string& name = other->name;
    if (name == "Tip") return;
    if (name == "PlatformEnd") {
        // Only the end of the platform the figure is crossing to (the one it stood on is left
        // through its end), reached over a stick that landed on it.
        if (!StickHeroScript::isSurvival || other->parent() != game->crossingTo()) return;
        game->ReachedPlatformEnd();
    } else if (name == "Platform") {
        if (game->playerRotated) game->Death();
        game->SetPlayerUpright();
    } else if (name == "Diamond") {
        game->PlayEffect(game->diamondWon);
        other->SetActive(false);
    }
}

void StickHeroPlayerScript::Register(ClassBuilder<StickHeroPlayerScript>& b) { (void)b; }

ZUZU_REGISTER_COMPONENT(StickHeroPlayerScript)
