#include "game/touch/PetTouch.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CharacterManager.h"
#include "game/home/ArrangManager.h"

namespace pettouch {

bool blocked() { return ArrangManager::CheckPanels() || CharacterManager::IsFalled; }

std::string baseState() {
    CharacterManager* pet = CharacterManager::instance;
    return pet && pet->CharAnim ? pet->CharAnim->GetCurrentStateName(0) : std::string();
}

bool baseStateIsAnyOf(std::initializer_list<std::string_view> states) {
    std::string s = baseState();
    for (auto st : states)
        if (s == st) return true;
    return false;
}

bool onlyMainLoaded(engine::Engine& e) { return e.scenes().sceneCount() == 1 && e.scenes().IsLoaded("Main"); }

void play(const char* state, float fade, int layer) {
    if (CharacterManager::instance) CharacterManager::instance->PlayAnim(state, fade, layer);
}

}  // namespace pettouch
