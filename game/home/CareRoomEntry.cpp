#include "game/home/CareRoomEntry.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "game/core/CharacterManager.h"
#include "game/core/TimeManager.h"
#include "game/home/ArrangManager.h"

namespace careroom {

namespace {
bool thinking() {
    // The thought bubble belongs to the pet's voice controller; without it nothing is open.
    const engine::ClassInfo* ci = engine::Registry::global().find("CharacterControllSound");
    const engine::StaticInfo* st = ci ? ci->staticField("InThinkPanel") : nullptr;
    return st && st->get().asBool();
}
}  // namespace

bool refused() { return ArrangManager::CheckPanels() || thinking() || CharacterManager::Issleeping; }

void open(std::string_view scene) {
    if (ArrangManager::instance && ArrangManager::instance->HUD) ArrangManager::instance->HUD->SetActive(false);
    if (TimeManager::instance) TimeManager::instance->SavePrefs();
    engine::Engine::current().scenes().LoadScene(scene, engine::LoadMode::Additive);
}

}  // namespace careroom
