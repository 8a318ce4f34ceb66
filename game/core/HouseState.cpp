#include "game/core/HouseState.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/ModalPanel.h"

bool HouseState::birthdaySetShown() {
    engine::GameObject* set = birthdaySet();
    return set && set->activeInHierarchy();
}

bool HouseState::panelsOpen() {
    // The panels are marked in the scene (ModalPanel); the other two reasons to hold still are
    // not objects: another scene over the house, and the pet on the toilet.
    if (ModalPanel::anyShown()) return true;
    if (engine::Engine::hasCurrent() && engine::Engine::current().scenes().sceneCount() > 1) return true;
    return inToilet;
}
