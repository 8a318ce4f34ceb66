#include "game/home/CareRoomEntry.h"

#include "engine/scene/Engine.h"
#include "game/core/CharacterManager.h"
#include "game/core/TimeManager.h"
#include "game/home/ArrangManager.h"
#include "game/voice/CharacterControllSound.h"

namespace careroom {

// The thought bubble (the pet's voice controller's) counts as open while it shows a wish.
bool refused() {
    return ArrangManager::CheckPanels() || CharacterControllSound::InThinkPanel || CharacterManager::Issleeping;
}

void open(std::string_view scene) {
    if (ArrangManager::instance && ArrangManager::instance->HUD) ArrangManager::instance->HUD->SetActive(false);
    if (TimeManager::instance) TimeManager::instance->SavePrefs();
    engine::Engine::current().scenes().LoadScene(scene, engine::LoadMode::Additive);
}

}  // namespace careroom
