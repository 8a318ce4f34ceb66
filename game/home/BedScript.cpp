#include "game/home/BedScript.h"

#include "engine/native/CallByName.h"
#include "game/home/ArrangManager.h"

void BedScript::Click() {
    ArrangManager* arrang = ArrangManager::instance;
    if (!arrang || ArrangManager::CheckPanels()) return;
    if (arrang->BedRoomSwitch.size() > 1 && arrang->BedRoomSwitch[1] && arrang->BedRoomSwitch[1]->activeInHierarchy()) return;
    arrang->SwitchBedroom(true);
    if (ArrangManager::ISTUTORIAL) {
        engine::Value step[] = {engine::Value(9)};
        engine::callFirstInstance(engine(), "TutorialManager", "Step", step, "BedScript");
    }
}

ZUZU_REGISTER_COMPONENT(BedScript)
