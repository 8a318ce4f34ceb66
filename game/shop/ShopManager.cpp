#include "game/shop/ShopManager.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/bath/BathRoomManager.h"
#include "game/bath/SinkManager.h"
#include "game/core/CharacterManager.h"
#include "game/home/HomeKeys.h"
#include "game/home/RoomManager.h"
#include "game/services/Ads.h"
#include "game/services/CallsByName.h"
#include "game/services/CoinCounters.h"
#include "game/services/CoinDisplays.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"
#include "game/services/StoredRange.h"
#include "game/shop/PromotionMenager.h"

using namespace engine;

namespace {

constexpr std::string_view kShopScene = "Shop";
constexpr std::string_view kShopVideo = "shopcoins";
constexpr UiSound kClick = UiSound::Click;
constexpr int kWardrobe = 5;
constexpr float kNoteSeconds = 2;

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

constexpr std::string_view kSource = "ShopManager.RefreshAll";

// The screens the shop may lie over, in the order their coin counters are refreshed, and how
// each one's controller is told to read the balance again.
struct CounterScene {
    std::string_view scene;
    void (*refresh)(Engine&);
};
// The play side's screens add their counters themselves (game/services/CoinCounters.h).
void addedCounter(std::string_view scene, Engine& e) {
    if (coincounters::Refresh r = coincounters::find(scene)) r(e);
}

const CounterScene kCounterScenes[] = {
    {"Main",
     [](Engine& e) {
         if (auto* c = FirstInstance<CoinManager>(e)) c->RefreshCoinDisplay();
     }},
    {"MiniGames", [](Engine& e) { addedCounter("MiniGames", e); }},
    {"PlayRoom", [](Engine& e) { addedCounter("PlayRoom", e); }},
    {"SoundRoom", [](Engine& e) { addedCounter("SoundRoom", e); }},
    {"CatchRoom", [](Engine& e) { addedCounter("CatchRoom", e); }},
    {"BathRoom",
     [](Engine& e) {
         if (auto* b = FirstInstance<BathRoomManager>(e)) b->RefreshCoinDisplay();
     }},
    {"SinkRoom",
     [](Engine& e) {
         if (auto* s = FirstInstance<SinkManager>(e)) s->RefreshCoinDisplay();
     }},
    {"CatchRabbit", [](Engine&) { coindisplays::changedOn("CatchRabbit"); }},
    {"Donut", [](Engine&) { coindisplays::changedOn("Donut"); }},
    {"FoodGame", [](Engine& e) { addedCounter("FoodGame", e); }},
    {"Jump", [](Engine&) { coindisplays::changedOn("Jump"); }},
    {"SnakeGame", [](Engine&) { coindisplays::changedOn("SnakeGame"); }},
    {"Promotion",
     [](Engine& e) {
         if (auto* p = FirstInstance<PromotionMenager>(e)) p->RefreshCoinDisplay();
     }},
};

}  // namespace

void ShopManager::Awake() {
    if (!instance) instance = this;
}

void ShopManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ShopManager::Start() {
    Ads::HideBanner();
    nameofscene = PlayerPrefs::GetString(keys::kScene, "");
    show(LoadingIndicator, false);
    show(NoVideoNote, false);
}

void ShopManager::OnEnable() { RefreshText(); }

void ShopManager::Update() {
    // Only the screen on top answers the back key.
    if (engine().input().backPressed() && engine().scenes().topScene() == gameObject()->scene()) Close();
}

void ShopManager::RefreshText() {
    coins = stored::GetInt(keys::kCoins, 50, 0);
    if (coinstext) coinstext->text = std::to_string(coins);
}

void ShopManager::AddCoins(int i) {
    coins = saturatingAdd(stored::GetInt(keys::kCoins, 50, 0), i);
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
    RefreshAll();
    if (coinstext) coinstext->text = std::to_string(coins);
}

void ShopManager::ShowLoading(bool i) { show(LoadingIndicator, i); }

void ShopManager::RefreshAll() {
    // Each open screen's controller reloads its own copy of the balance, so none of them later
    // writes back a balance from before the shop. A screen whose refresh fails is logged and the
    // rest are still brought up to date.
    Engine& e = engine();
    for (const CounterScene& c : kCounterScenes) {
        if (!e.scenes().IsLoaded(c.scene)) continue;
        try {
            c.refresh(e);
        } catch (const std::exception& ex) {
            log::warn("ShopManager.RefreshAll: the coin counter of \"", c.scene, "\" was not refreshed: ", ex.what());
        }
    }
}

void ShopManager::Close() {
    if (closing_) return;
    closing_ = true;
    // 1. The balance as the shop leaves it.
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
    // 2. The shop goes at the end of this frame; the screen underneath is uncovered.
    show(LoadingIndicator, true);
    engine().scenes().UnloadScene(kShopScene);
    // 3. The menu music ends with the shop.
    gamesounds::scene(SceneMusic::Menus, false);
    gamesounds::click(kClick);
    // 4. The pet, if the house is there, takes up its idle again; the wardrobe is entered anew.
    if (CharacterManager* pet = CharacterManager::instance) {
        pet->PlayAnim(CharacterManager::Issleeping ? "Sleep_Iddle" : "CheckIddleState", 0, 0);
        RoomManager* rooms = RoomManager::instance;
        if (rooms && RoomManager::RoomCount == kWardrobe && rooms->Room.size() > kWardrobe && rooms->Room[kWardrobe] &&
            rooms->Room[kWardrobe]->activeInHierarchy())
            rooms->GoToClothRoom();
    }
    // 5. Every open counter reads the balance again.
    RefreshAll();
    // 6. The banner comes back over the house alone (the shop still counts while it unloads):
    // not over the bath, the sink or the promotions.
    if (engine().scenes().sceneCount() <= 2) Ads::ShowBanner("UP");
}

void ShopManager::BuyPack(int i) {
    if (i < 0 || i >= static_cast<int>(PackCoins.size())) {
        log::error("ShopManager.BuyPack: the shop has no offer ", i, " (", PackCoins.size(), " offers)");
        return;
    }
    gamesounds::click(kClick);
    if (!Ads::IHaveWW) {
        show(NoVideoNote, true);
        StartSequence(HideNote());
        return;
    }
    pendingPack_ = i;
    // Should the shop be gone when the reward comes, the bridge pays the pack into the store.
    Ads::ShowVideo(std::string(kShopVideo), {.add = {{std::string(keys::kCoins), PackCoins[i]}}});
}

Sequence ShopManager::HideNote() {
    co_await WaitForSeconds(kNoteSeconds);
    show(NoVideoNote, false);
}

void ShopManager::GetRewardWatchVideo() {
    if (pendingPack_ < 0 || pendingPack_ >= static_cast<int>(PackCoins.size())) {
        log::warn("ShopManager: a coin video's reward came with no offer waiting for it; nothing added");
        return;
    }
    const int pack = PackCoins[pendingPack_];
    pendingPack_ = -1;
    gamesounds::click(UiSound::Coins);
    AddCoins(pack);
}

void ShopManager::Register(ClassBuilder<ShopManager>& b) {
    b.field("coinstext", &ShopManager::coinstext);
    b.field("nameofscene", &ShopManager::nameofscene);
    b.field("LoadingIndicator", &ShopManager::LoadingIndicator);
    b.field("PackCoins", &ShopManager::PackCoins);
    b.field("NoVideoNote", &ShopManager::NoVideoNote);
    b.staticField("coins", &ShopManager::coins);
    b.op("RefreshText", &ShopManager::RefreshText);
    b.op("Close", &ShopManager::Close);
    b.op("RefreshAll", &ShopManager::RefreshAll);
    b.op("AddCoins", &ShopManager::AddCoins);
    b.op("ShowLoading", &ShopManager::ShowLoading);
    b.op("BuyPack", &ShopManager::BuyPack);
    b.op("GetRewardWatchVideo", &ShopManager::GetRewardWatchVideo);
    b.reset([] {
        instance = nullptr;
        coins = 0;
        pendingPack_ = -1;
    });
}

ZUZU_REGISTER_COMPONENT(ShopManager)

namespace {
// The balance changed beneath: the shop screen shows it anew when it is open.
const int kCoinsListener = CoinManager::refreshWhileOpen("Shop", [](Engine& e) {
    if (auto* shop = FirstInstance<ShopManager>(e)) shop->RefreshText();
});
}  // namespace
