/*
 * Asks ArrangManager for the supermarket panel, unless a panel is open or the manager is missing.
 */
#include "game/home/PlateOpenSupermarket.h"

#include "game/home/ArrangManager.h"

void PlateOpenSupermarket::Click() {
    if (!ArrangManager::CheckPanels() && ArrangManager::instance) ArrangManager::instance->SuperMarketOC(true);
}

ZUZU_REGISTER_COMPONENT(PlateOpenSupermarket)
