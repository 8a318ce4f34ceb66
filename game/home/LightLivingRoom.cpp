#include "game/home/LightLivingRoom.h"

#include "game/home/ArrangManager.h"
#include "game/services/GameSounds.h"

void LightLivingRoom::Start() {
    // Light's own state decides; with either object missing, nothing is changed.
    if (Light && Dark) Dark->SetActive(!Light->activeSelf());
}

void LightLivingRoom::Click() {
    if (ArrangManager::CheckPanels() || ArrangManager::ISTUTORIAL) return;
    gamesounds::click(UiSound::Switch);
    if (!Light) return;
    Light->SetActive(!Light->activeSelf());
    if (Dark) Dark->SetActive(!Light->activeSelf());
}

void LightLivingRoom::Register(engine::ClassBuilder<LightLivingRoom>& b) {
    b.field("Light", &LightLivingRoom::Light);
    b.field("Dark", &LightLivingRoom::Dark);
    b.field("countfortutorial", &LightLivingRoom::countfortutorial);
    b.op("Click", &LightLivingRoom::Click);
}

ZUZU_REGISTER_COMPONENT(LightLivingRoom)
