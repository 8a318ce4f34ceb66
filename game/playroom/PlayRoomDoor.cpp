#include "game/playroom/PlayRoomDoor.h"

#include "game/core/CharacterManager.h"
#include "game/home/ArrangManager.h"

void PlayRoomDoor::Start() {
    if (ArrangManager::ISTUTORIAL) gameObject()->SetActive(false);
}

void PlayRoomDoor::Open() {
    if (ArrangManager::ISTUTORIAL || click || CharacterManager::Issleeping || ArrangManager::CheckPanels()) return;
    if (!ArrangManager::instance) return;
    click = true;
    Invoke("ClearClick", 0.5f);
    ArrangManager::instance->GoToPlayRoom();
}

void PlayRoomDoor::Register(engine::ClassBuilder<PlayRoomDoor>& b) {
    b.field("click", &PlayRoomDoor::click);
    b.op("Open", &PlayRoomDoor::Open);
    b.op("ClearClick", &PlayRoomDoor::ClearClick);
}

ZUZU_REGISTER_COMPONENT(PlayRoomDoor)
