#include "game/hub/MiniGameManager.h"

#include "engine/clock/SysString.h"
#include "engine/core/FileNames.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/CoreKeys.h"
#include "game/hub/PlayScreen.h"
#include "game/services/Ads.h"
#include "game/services/CoinCounters.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"

using namespace engine;

namespace {
constexpr UiSound kSoundClick = UiSound::Click;
constexpr UiSound kSoundPanel = UiSound::OpenPanel;

const bool kCounterAdded = coincounters::add("MiniGames", [](Engine& e) {
    if (auto* m = FirstInstance<MiniGameManager>(e)) m->RefreshCoinDisplay();
});
}  // namespace

void MiniGameManager::Awake() {
    if (!instance) instance = this;
}

void MiniGameManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MiniGameManager::OnEnable() {
    // A game may have left the clock stopped (paused, or counting down).
    engine().time().timeScale = 1;
    leaving_ = false;
    coins = PlayerPrefs::GetInt(keys::kCoins, playscreen::kDefaultCoins);
    playscreen::showCoins(coinstext, coins);
    ShowLoading(false);
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "MiniGames");
}

void MiniGameManager::Update() {
    if (loading_ && loading_->failed) {
        log::warn("MiniGameManager.GoToGame: \"", loading_->sceneName, "\" could not be loaded; the hub stays");
        loading_.reset();
        leaving_ = false;
        ShowLoading(false);
    }
    if (engine().input().backPressed() && playscreen::onTop(*this)) Close();
}

void MiniGameManager::GoToGame(std::string Game) {
    if (leaving_) return;
    // The name becomes a file name under the content's scenes: only a bare name is looked up.
    if (!isPlainFileName(Game)) {
        log::warn("MiniGameManager.GoToGame: \"", Game, "\" is not a scene name");
        return;
    }
    leaving_ = true;
    gamesounds::click(kSoundClick);
    ShowLoading(true);
    loading_ = engine().scenes().LoadSceneAsync(Game, LoadMode::Single);
}

void MiniGameManager::BuyPotion() {
    playscreen::sellPotion(*this, coins, priceofpotion,
                           {RestedNotice, coinstext, [this] { GoToShop(); }, [this] { SleepPanOC(false); }});
}

void MiniGameManager::HideRestedNotice() { playscreen::show(RestedNotice, false); }

void MiniGameManager::SleepPanOC(bool i) {
    gamesounds::click(i ? kSoundPanel : kSoundClick);
    if (!i) HideRestedNotice();
    playscreen::show(SleepPanel, i);
}

void MiniGameManager::GoToShop() { playscreen::openShop(*this, clickshop, "minigame"); }

void MiniGameManager::Close() {
    if (leaving_) return;
    leaving_ = true;
    gamesounds::click(kSoundClick);
    ShowLoading(true);
    engine().scenes().LoadSceneAsync("Main", LoadMode::Single);
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::SetString(keys::kSysString, SysString::encode(engine().clock()));
    PlayerPrefs::Save();
}

void MiniGameManager::ShowLoading(bool i) { playscreen::show(LoadingIndicator, i); }

void MiniGameManager::RefreshCoinDisplay() {
    coins = playscreen::loadCoins();
    playscreen::showCoins(coinstext, coins);
}

void MiniGameManager::Register(ClassBuilder<MiniGameManager>& b) {
    b.field("coinstext", &MiniGameManager::coinstext);
    b.field("coins", &MiniGameManager::coins);
    b.field("priceofpotion", &MiniGameManager::priceofpotion);
    b.field("SleepPanel", &MiniGameManager::SleepPanel);
    b.field("LoadingIndicator", &MiniGameManager::LoadingIndicator);
    b.field("RestedNotice", &MiniGameManager::RestedNotice);
    b.field("clickshop", &MiniGameManager::clickshop);
    b.op("GoToGame", &MiniGameManager::GoToGame);
    b.op("BuyPotion", &MiniGameManager::BuyPotion);
    b.op("SleepPanOC", &MiniGameManager::SleepPanOC);
    b.op("GoToShop", &MiniGameManager::GoToShop);
    b.op("Close", &MiniGameManager::Close);
    b.op("ShowLoading", &MiniGameManager::ShowLoading);
    b.op("RefreshCoinDisplay", &MiniGameManager::RefreshCoinDisplay);
    b.op("ClearClickShop", &MiniGameManager::ClearClickShop);
    b.op("HideRestedNotice", &MiniGameManager::HideRestedNotice);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(MiniGameManager)
