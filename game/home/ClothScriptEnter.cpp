/*
 * Passes a tap on to RoomManager's wardrobe entry, except under an open panel or during the
 * tutorial.
 */
#include "game/home/ClothScriptEnter.h"

#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"

void ClothScriptEnter::Click() {
    if (ArrangManager::CheckPanels() || ArrangManager::ISTUTORIAL) return;
    if (RoomManager::instance) RoomManager::instance->GoToClothRoom();
}

ZUZU_REGISTER_COMPONENT(ClothScriptEnter)
