#include "game/minigames/runframe/RunCoins.h"

#include "engine/scene/PlayerPrefs.h"
#include "game/services/ServicesKeys.h"
#include "game/services/StoredRange.h"

namespace runcoins {

int load() {
    // A balance a save holds below 0 is shown and spent as 0.
    int balance = stored::GetInt(keys::kCoins, kDefaultCoins, 0);
    engine::PlayerPrefs::Save();
    return balance;
}

void store(int balance) {
    engine::PlayerPrefs::SetInt(keys::kCoins, balance);
    engine::PlayerPrefs::Save();
}

int earned(int points) { return points > 0 ? points / kPointsPerCoin : 0; }

}  // namespace runcoins
