#include "game/bath/CareScreen.h"

#include "engine/clock/SysString.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/core/CoreKeys.h"
#include "game/core/TimeManager.h"
#include "game/core/TutorialManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/HomeKeys.h"
#include "game/home/RoomManager.h"
#include "game/services/CoinManager.h"
#include "game/services/ServicesKeys.h"
#include "game/services/StoredRange.h"

using namespace engine;

namespace carescreen {

namespace {
constexpr int kDefaultCoins = 50;
constexpr float kShopGuardSeconds = 0.5f;
}  // namespace

int loadCoins() {
    int coins = stored::GetInt(keys::kCoins, kDefaultCoins, 0);
    PlayerPrefs::Save();
    return coins;
}

void setHomeInterface(std::span<GameObject* const> objects, bool shown) {
    for (GameObject* o : objects)
        if (o) o->SetActive(shown);
    if (ArrangManager::instance && ArrangManager::instance->HUD) ArrangManager::instance->HUD->SetActive(shown);
}

void openShop(Component& owner, bool& guard, std::string_view from) {
    if (guard) return;
    // Raised before the timer starts, and lowered only by the owner: a component that does not
    // register "ClearClickShop" would get the shop once and then be refused.
    guard = true;
    owner.Invoke("ClearClickShop", kShopGuardSeconds);
    PlayerPrefs::SetString(keys::kScene, from);
    PlayerPrefs::Save();
    Engine::current().scenes().LoadScene("Shop", LoadMode::Additive);
}

void leave(std::string_view scene, int coins, Camera* maincam, std::span<GameObject* const> homeInterface,
           int tutorialStep) {
    Engine& engine = Engine::current();
    PlayerPrefs::SetString(keys::kSysString, SysString::encode(engine.clock()));
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
    if (ArrangManager::ISTUTORIAL) {
        if (maincam) maincam->setEnabled(true);
        engine.scenes().UnloadScene(scene);
        setHomeInterface(homeInterface, true);
        // The house is not reloaded in the tutorial, so its HUD learns the coins earned here now.
        if (CoinManager::instance) CoinManager::instance->RefreshCoinDisplay();
        if (RoomManager::instance) RoomManager::instance->GoToWc();
        if (TutorialManager::instance) TutorialManager::instance->Step(tutorialStep);
    } else {
        if (TimeManager::instance) TimeManager::instance->SavePrefs();
        engine.scenes().LoadScene("Main", LoadMode::Single);
    }
}

}  // namespace carescreen
