#include "game/care/Foods.h"

#include "engine/scene/Engine.h"
#include "game/core/GameSounds.h"
#include "game/services/CoinManager.h"

void Foods::Buythis() {
    if (CoinManager::coins - price >= 0) {
        gamesounds::click(8);
        count += 1;
    }
    // The balance decides for itself: it removes the price, or opens the shop when short.
    if (CoinManager::instance) CoinManager::instance->RemoveCoins(price);
}
