#include "game/care/Foods.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/core/GameSounds.h"
#include "game/services/CoinManager.h"

void Foods::Buythis() {
    if (count == std::numeric_limits<int>::max()) {
        // The pantry holds no more of it: nothing is paid for a food that could not be counted.
        engine::log::warn("Foods: ", name, " is at the most that can be counted (", count, "); not bought");
        return;
    }
    if (CoinManager::coins - price >= 0) {
        gamesounds::click(8);
        count += 1;
    }
    // The balance decides for itself: it removes the price, or opens the shop when short.
    if (CoinManager::instance) CoinManager::instance->RemoveCoins(price);
}
