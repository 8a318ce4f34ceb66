#include "game/services/CoinManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/services/ServicesKeys.h"
#include "game/services/StoredRange.h"

using namespace engine;

void CoinManager::Awake() {
    if (!instance) instance = this;
}

void CoinManager::OnDestroy() {
    // A duplicate that Awake did not register leaves the pointer alone when it goes.
    if (instance == this) instance = nullptr;
}

void CoinManager::OnEnable() { RefreshCoinDisplay(); }

void CoinManager::showCoins() {
    const std::string text = std::to_string(coins);
    if (CoinDisplay) CoinDisplay->text = text;
    if (CoinDisplaySuperMarket) CoinDisplaySuperMarket->text = text;
}

void CoinManager::RefreshCoinDisplay() {
    if (PlayerPrefs::GetInt(keys::kFirstLaunchCoin, 0) != 0) {
        coins = stored::GetInt(keys::kCoins, 50, 0);
    } else {
        // The one-time fold of the two older balances into "Coins".
        if (PlayerPrefs::GetInt(keys::kOldCoins, 0) < 1) coins = stored::GetInt(keys::kCoins, 50, 0);
        else coins = saturatingAdd(coins, PlayerPrefs::GetInt(keys::kOldCoins, 0));
        if (PlayerPrefs::GetInt(keys::kDiamant, 0) > 0)
            coins = saturatingAdd(coins, PlayerPrefs::GetInt(keys::kDiamant, 0));
        PlayerPrefs::SetInt(keys::kFirstLaunchCoin, 1);
        PlayerPrefs::SetInt(keys::kCoins, coins);
        PlayerPrefs::Save();
    }
    showCoins();
}

void CoinManager::AdCoins(int value) {
    coins = saturatingAdd(coins, value);
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
    showCoins();
    // Screens on top that show the balance too refresh it, each when it is open.
    CoinsAdded.Invoke();
}

int CoinManager::refreshWhileOpen(std::string_view scene, void (*refresh)(Engine&)) {
    return CoinsAdded.AddListener([scene, refresh] {
        if (!Engine::hasCurrent()) return;
        Engine& e = Engine::current();
        if (e.scenes().IsLoaded(scene)) refresh(e);
    });
}

void CoinManager::RemoveCoins(int value) {
    if (value < 0) {
        // Paying a negative price would add coins; earnings go through AdCoins.
        log::warn("CoinManager.RemoveCoins: refused a negative amount (", value, "); the balance stays ", coins);
        return;
    }
    if (saturatingSub(coins, value) < 0) {
        // Too few coins: open the shop instead.
        TooFewCoins.Invoke();
        return;
    }
    coins = saturatingSub(coins, value);
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
    showCoins();
}

void CoinManager::Register(ClassBuilder<CoinManager>& b) {
    b.field("CoinDisplay", &CoinManager::CoinDisplay);
    b.field("CoinDisplaySuperMarket", &CoinManager::CoinDisplaySuperMarket);
    b.staticField("coins", &CoinManager::coins);
    b.op("RefreshCoinDisplay", &CoinManager::RefreshCoinDisplay);
    b.op("AdCoins", &CoinManager::AdCoins);
    b.op("RemoveCoins", &CoinManager::RemoveCoins);
    b.reset([] {
        instance = nullptr;
        coins = 0;
        TooFewCoins.RemoveAllListeners();  // the house's; CoinsAdded's are the screens' code's own
    });
}

ZUZU_REGISTER_COMPONENT(CoinManager)
