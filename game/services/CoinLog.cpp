#include "game/services/CoinLog.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "game/services/ServicesKeys.h"

namespace zuzu {

void installCoinLog(engine::Engine& engine) {
    // The store outlives the engine by a moment at a quit (scenes that unload may still pay or
    // earn), so the line reads nothing of the engine.
    engine.store().watchInt(std::string(keys::kCoins), [](int before, int after) {
        const long long change = static_cast<long long>(after) - before;
        engine::log::info("Coins: ", change > 0 ? "earned " : "spent ", change > 0 ? change : -change, ", balance ",
                          after, " (was ", before, ")");
    });
}

}  // namespace zuzu
