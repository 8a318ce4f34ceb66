#include "game/hub/PlayScreen.h"

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/CoreKeys.h"
#include "game/home/HomeKeys.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"

using namespace engine;

namespace playscreen {

namespace {
constexpr float kShopGuardSeconds = 0.5f;
}

int loadCoins() {
    int coins = PlayerPrefs::GetInt(keys::kCoins, kDefaultCoins);
    PlayerPrefs::Save();
    return coins;
}

void showCoins(Text* text, int coins) {
    if (text) text->text = std::to_string(coins);
}

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

bool onTop(const Component& owner) {
    return owner.gameObject() && owner.engine().scenes().topScene() == owner.gameObject()->scene();
}

void openShop(Component& owner, bool& guard, std::string_view from) {
    if (guard) return;
    PlayerPrefs::SetString(keys::kScene, from);
    PlayerPrefs::Save();
    owner.engine().scenes().LoadScene("Shop", LoadMode::Additive);
    guard = true;
    owner.Invoke("ClearClickShop", kShopGuardSeconds);
}

Potion buyPotion(int& coins, int price) {
    if (PlayerPrefs::GetFloat(keys::kSleep, kDefaultSleep) >= kPotionSleep) return Potion::AlreadyRested;
    int d = coins - price;
    if (d < 0) return Potion::TooFewCoins;
    coins = d;
    auto purchase = PlayerPrefs::Batch();
    PlayerPrefs::SetFloat(keys::kSleep, kPotionSleep);
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
    return Potion::Bought;
}

void sellPotion(Component& owner, int& coins, int price, const PotionPanel& panel) {
    constexpr float kRestedNoticeSeconds = 2.5f;
    switch (buyPotion(coins, price)) {
        case Potion::AlreadyRested:
            gamesounds::click(UiSound::OpenPanel);
            show(panel.restedNotice, true);
            owner.CancelInvoke("HideRestedNotice");
            owner.Invoke("HideRestedNotice", kRestedNoticeSeconds);
            break;
        case Potion::TooFewCoins:
            if (panel.openShop) panel.openShop();
            break;
        case Potion::Bought:
            gamesounds::click(UiSound::Click);
            showCoins(panel.coinsText, coins);
            if (panel.close) panel.close();
            break;
    }
}

}  // namespace playscreen
