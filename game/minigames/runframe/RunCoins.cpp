#include "game/minigames/runframe/RunCoins.h"

#include "engine/scene/PlayerPrefs.h"
#include "game/services/ServicesKeys.h"

namespace runcoins {

int load() {
    int balance = engine::PlayerPrefs::GetInt(keys::kCoins, kDefaultCoins);
    engine::PlayerPrefs::Save();
    return balance;
}

void store(int balance) {
    engine::PlayerPrefs::SetInt(keys::kCoins, balance);
    engine::PlayerPrefs::Save();
}

int earned(int points) { return points > 0 ? points / kPointsPerCoin : 0; }

}  // namespace runcoins
