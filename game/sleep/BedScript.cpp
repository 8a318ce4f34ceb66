#include "game/sleep/BedScript.h"

#include "engine/scene/Engine.h"
#include "game/core/TutorialManager.h"
#include "game/home/ArrangManager.h"

void BedScript::Click() {
    ArrangManager* arrang = ArrangManager::instance;
    if (!arrang || ArrangManager::CheckPanels()) return;
    if (arrang->BedRoomSwitch.size() > 1 && arrang->BedRoomSwitch[1] && arrang->BedRoomSwitch[1]->activeInHierarchy())
        return;
    arrang->SwitchBedroom(true);
    if (ArrangManager::ISTUTORIAL)
        if (auto* tutorial = engine::FirstInstance<TutorialManager>(engine())) tutorial->Step(9);
}

ZUZU_REGISTER_COMPONENT(BedScript)
