// The small reward and request panels of the house, run by ArrangManager: the daily coin
// reward, the rating request, the sleep potion for coins or a video, the offer of the gift
// roulette after a toilet visit, and the promotion button. Each panel is a ModalPanel in the
// scene, so while one shows CheckPanels holds the rest of the house still.
//
// The daily reward's day is stored when its coins are taken, not when the panel opens: a game
// closed with the panel up offers the same day's coins again at the next launch.
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/HomeKeys.h"
#include "game/home/RoomManager.h"
#include "game/rewards/RewardsKeys.h"
#include "game/rewards/ShortDate.h"
#include "game/services/Ads.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"

using namespace engine;

namespace {

constexpr UiSound kClick = UiSound::Click;
constexpr UiSound kPanelPop = UiSound::Confirm;
constexpr UiSound kPanelOpen = UiSound::OpenPanel;
constexpr UiSound kCoins = UiSound::Coins;
constexpr UiSound kDailyChime = UiSound::DailyReward;
constexpr int kPotionPrice = 150;    // coins
constexpr float kPotionSleep = 50;   // sleep points a potion gives
constexpr float kPressing = 20;      // a sleep meter below this offers the potion to a pet awake
constexpr float kRestedEnough = 50;  // an asleep pet at or above this keeps the offer as it was
constexpr float kCoinAnimSeconds = 3;
constexpr float kPotionEffectSeconds = 1.5f;
constexpr std::string_view kNoRewardYet = "1/1/2020";

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
bool shownNow(const GameObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

// --- the daily reward --------------------------------------------------------------------------

void ArrangManager::DailyReward(bool i) {
    const std::string today = rewards::shortDate(engine().clock());
    if (today == PlayerPrefs::GetString(keys::kRewardDate, std::string(kNoRewardYet))) return;
    // Not over another panel, the toilet or the tutorial: the next qualifying entry offers it.
    if (CheckPanels() || RoomManager::isintoilet || ISTUTORIAL) return;
    gamesounds::click(kCoins);
    rewardDay_ = today;
    EnableDisableDaily(i);
}

void ArrangManager::EnableDisableDaily(bool i) {
    if (i) {
        show(DailyRewardPanel, true);
        valueofcoins = engine().random().range(5, 10) * 10;
        if (CoinRewardDisplay) CoinRewardDisplay->text = std::to_string(valueofcoins);
        gamesounds::click(kDailyChime);
        return;
    }
    // The collect button: only an open panel pays, once.
    if (!shownNow(DailyRewardPanel)) return;
    // The coins and the day they were collected on in one commit: a kill never pays twice.
    auto grant = PlayerPrefs::Batch();
    if (CoinManager::instance) CoinManager::instance->AdCoins(valueofcoins);
    if (rewardDay_.empty()) rewardDay_ = rewards::shortDate(engine().clock());
    PlayerPrefs::SetString(keys::kRewardDate, rewardDay_);
    PlayerPrefs::Save();
    rewardDay_.clear();
    show(DailyRewardPanel, false);
    gamesounds::click(kCoins);
    show(CoinAnimGet, true);
    StartSequence(HideCoinAnim());
}

Sequence ArrangManager::HideCoinAnim() {
    co_await WaitForSeconds(kCoinAnimSeconds);
    show(CoinAnimGet, false);
}

void ArrangManager::ResetDaily() {
    PlayerPrefs::SetString(keys::kRewardDate, std::string(kNoRewardYet));
    PlayerPrefs::Save();
}

// --- rating ----------------------------------------------------------------------------------

void ArrangManager::RatePanelOC(bool i) {
    if (ISTUTORIAL) return;
    StartSequence([](ArrangManager* self, bool open) -> Sequence {
        if (open) co_await WaitForSeconds(0.2);
        gamesounds::click(open ? kPanelOpen : kClick);
        show(self->RatePanel, open);
        self->ButtonsDE(!open);
    }(this, i));
}

void ArrangManager::RateIt(int set) {
    gamesounds::click(kClick);
    show(RatePanel, false);
    ButtonsDE(true);
    PlayerPrefs::SetInt(keys::kRateIt, 1);
    PlayerPrefs::Save();
    // "Rate" opens the store's rating page (the game's page on the desktop); the other answer
    // ("later") only remembers that the panel was answered.
    if (set == 0) Ads::CallNative("Rate", {""});
}

// --- the sleep potion ------------------------------------------------------------------------

void ArrangManager::CheckPotionHud() {
    const int room = RoomManager::RoomCount;
    const bool offered = room == 0 || (room == 3 && !ISTUTORIAL);
    if (!offered) {
        show(PotionCoin, false);
        show(PotionWatchVideo, false);
        return;
    }
    const float sleep = BedroomSleepManager::value;
    if (CharacterManager::Issleeping && sleep >= kRestedEnough) return;
    if (!CharacterManager::Issleeping && sleep >= kPressing) {
        show(PotionCoin, false);
        show(PotionWatchVideo, false);
        return;
    }
    show(PotionWatchVideo, Ads::IHaveWW);
    show(PotionCoin, !Ads::IHaveWW);
}

void ArrangManager::ClickOnPotion(bool z) {
    BedroomSleepManager* sleep = BedroomSleepManager::instance;
    if (z) {
        // 1. The video was watched: the potion is free.
        if (sleep) sleep->AddCalculate(kPotionSleep);
        gamesounds::click(kPanelPop);
        if (!ISTUTORIAL) CheckPotionHud();
    } else {
        // 2. For coins, or the shop when they are too few.
        if (CoinManager::coins - kPotionPrice < 0) {
            GoToShop();
            return;
        }
        gamesounds::click(kPanelPop);
        // The potion's sleep and its price in one commit.
        auto purchase = PlayerPrefs::Batch();
        if (CoinManager::instance) CoinManager::instance->RemoveCoins(kPotionPrice);
        if (sleep) sleep->AddCalculate(kPotionSleep);
    }
    // 3. The pet wakes (through the lamp, as a tap on it would) and sparkles.
    show(PotionCoin, false);
    show(PotionWatchVideo, false);
    if (CharacterManager::Issleeping) ClickLight();
    if (CharacterManager* pet = CharacterManager::instance) {
        pet->PlayAnim("CheckIddleState", 0, 0);
        if (pet->PotionEffect) {
            show(pet->PotionEffect, true);
            StartSequence(ShowPotionEffect());
        }
    }
}

Sequence ArrangManager::ShowPotionEffect() {
    co_await WaitForSeconds(kPotionEffectSeconds);
    if (CharacterManager* pet = CharacterManager::instance) show(pet->PotionEffect, false);
}

void ArrangManager::WatchvideoPotion() {
    if (Ads::IHaveWW) Ads::ShowVideo("PotionWatchVideo");
    show(PotionWatchVideo, false);
}

// --- the gift roulette's offer ---------------------------------------------------------------

void ArrangManager::EDPanelRoulleteWatchVideo(bool i) {
    if (ISTUTORIAL) return;
    if (i) {
        if (CheckPanels() || !Ads::IHaveWW) return;
        gamesounds::click(kPanelPop);
        show(GiftRoulletePanel, true);
        return;
    }
    if (shownNow(GiftRoulletePanel)) gamesounds::click(kPanelPop);
    show(GiftRoulletePanel, false);
}

Ads::VideoWorth ArrangManager::giftVideoWorth() { return {.set = {{std::string(keys::kGiftSpinOwed), 1}}}; }

void ArrangManager::ShowVideoForRoullete() {
    if (Ads::IHaveWW) Ads::ShowVideo("Gift", giftVideoWorth());
    EDPanelRoulleteWatchVideo(false);
}

// --- the promotion button --------------------------------------------------------------------

void ArrangManager::CheckPromo() {
    if (ISTUTORIAL || CheckPanels()) {
        show(PromotionButton, false);
        return;
    }
    // A new promotion cycle: the promotions screen draws its offers anew and the gifts are
    // offered again.
    Ads::setNewpromotion(true);
    PlayerPrefs::SetInt(keys::kFoodAlreadyGot, 0);
    PlayerPrefs::SetInt(keys::kPotionAlreadyGot, 0);
    PlayerPrefs::Save();
    show(PromotionButton, true);
}

void ArrangManager::registerRewards(ClassBuilder<ArrangManager>& b) {
    b.field("CoinRewardDisplay", &ArrangManager::CoinRewardDisplay);
    b.field("CoinAnimGet", &ArrangManager::CoinAnimGet);
    b.field("valueofcoins", &ArrangManager::valueofcoins);
    b.field("PotionCoin", &ArrangManager::PotionCoin);
    b.field("PotionWatchVideo", &ArrangManager::PotionWatchVideo);
    b.op("DailyReward", &ArrangManager::DailyReward);
    b.op("EnableDisableDaily", &ArrangManager::EnableDisableDaily);
    b.op("ResetDaily", &ArrangManager::ResetDaily);
    b.op("RatePanelOC", &ArrangManager::RatePanelOC);
    b.op("RateIt", &ArrangManager::RateIt);
    b.op("CheckPotionHud", &ArrangManager::CheckPotionHud);
    b.op("ClickOnPotion", &ArrangManager::ClickOnPotion);
    b.op("WatchvideoPotion", &ArrangManager::WatchvideoPotion);
    b.op("EDPanelRoulleteWatchVideo", &ArrangManager::EDPanelRoulleteWatchVideo);
    b.op("ShowVideoForRoullete", &ArrangManager::ShowVideoForRoullete);
    b.op("CheckPromo", &ArrangManager::CheckPromo);
}
