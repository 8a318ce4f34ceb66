#include "game/playroom/PlayRoomManager.h"

#include <algorithm>
#include <string>

#include "engine/components/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/CoreKeys.h"
#include "game/hub/PlayScreen.h"
#include "game/playroom/RoomMusic.h"
#include "game/services/Ads.h"
#include "game/services/CoinCounters.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"

using namespace engine;

namespace {
constexpr UiSound kSoundThrough = UiSound::Click;
constexpr UiSound kSoundTooSleepy = UiSound::OpenPanel;

const bool kCounterAdded = coincounters::add("PlayRoom", [](Engine& e) {
    if (auto* m = FirstInstance<PlayRoomManager>(e)) m->RefreshCoinDisplay();
});
}  // namespace

void PlayRoomManager::Awake() {
    if (!instance) instance = this;
}

void PlayRoomManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PlayRoomManager::Start() {
    Ads::ShowBanner("UP");
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "PlayRoom");
    coins = PlayerPrefs::GetInt(keys::kCoins, playscreen::kDefaultCoins);
    playscreen::showCoins(coinstext, coins);
    ShowLoading(false);
    roommusic::start(SoundBG);
}

void PlayRoomManager::Update() {
    roommusic::fadeIn(SoundBG, engine().time().deltaTime);
    if (engine().input().backPressed() && playscreen::onTop(*this)) Close();
}

void PlayRoomManager::TryDoor(const std::string& scene) {
    if (leaving_ || (SleepPanel && SleepPanel->activeSelf())) return;
    if (PlayerPrefs::GetFloat(keys::kSleep, playscreen::kDefaultSleep) > kDoorSleep) {
        gamesounds::click(kSoundThrough);
        leaving_ = true;
        engine().scenes().LoadSceneAsync(scene, LoadMode::Single);
    } else {
        gamesounds::click(kSoundTooSleepy);
        SleepPanelOC(true);
    }
}

void PlayRoomManager::BuyPotion() {
    playscreen::sellPotion(*this, coins, priceofpotion,
                           {RestedNotice, coinstext, [this] { GoToShop(); }, [this] { SleepPanelOC(false); }});
}

void PlayRoomManager::HideRestedNotice() { playscreen::show(RestedNotice, false); }

void PlayRoomManager::SleepPanelOC(bool i) {
    if (!i) HideRestedNotice();
    playscreen::show(SleepPanel, i);
}

void PlayRoomManager::GoToShop() { playscreen::openShop(*this, clickshop, "playroom"); }

void PlayRoomManager::Close() {
    if (leaving_) return;
    leaving_ = true;
    gamesounds::click(kSoundThrough);
    ShowLoading(true);
    engine().scenes().LoadSceneAsync("Main", LoadMode::Single);
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
}

void PlayRoomManager::ShowLoading(bool i) { playscreen::show(LoadingIndicator, i); }

void PlayRoomManager::RefreshCoinDisplay() {
    coins = playscreen::loadCoins();
    playscreen::showCoins(coinstext, coins);
}

void PlayRoomManager::Register(ClassBuilder<PlayRoomManager>& b) {
    b.field("SoundBG", &PlayRoomManager::SoundBG);
    b.field("coinstext", &PlayRoomManager::coinstext);
    b.field("SleepPanel", &PlayRoomManager::SleepPanel);
    b.field("LoadingIndicator", &PlayRoomManager::LoadingIndicator);
    b.field("RestedNotice", &PlayRoomManager::RestedNotice);
    b.field("coins", &PlayRoomManager::coins);
    b.field("priceofpotion", &PlayRoomManager::priceofpotion);
    b.field("clickshop", &PlayRoomManager::clickshop);
    b.op("BuyPotion", &PlayRoomManager::BuyPotion);
    b.op("SleepPanelOC", &PlayRoomManager::SleepPanelOC);
    b.op("GoToShop", &PlayRoomManager::GoToShop);
    b.op("Close", &PlayRoomManager::Close);
    b.op("ShowLoading", &PlayRoomManager::ShowLoading);
    b.op("RefreshCoinDisplay", &PlayRoomManager::RefreshCoinDisplay);
    b.op("ClearClickShop", &PlayRoomManager::ClearClickShop);
    b.op("HideRestedNotice", &PlayRoomManager::HideRestedNotice);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(PlayRoomManager)
