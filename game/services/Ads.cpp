#include "game/services/Ads.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Statics.h"
#include "engine/native/CallByName.h"
#include "engine/scene/Engine.h"
#include "engine/scene/NativeTransport.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Services.h"
#include "game/services/CallsByName.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"
#include "game/text/TextManager.h"

using namespace engine;

namespace {

// The rewarded videos and what finishing each grants. The owners are the screens that ask for
// them; when the owner is not loaded as the answer comes, a row marked kCredit pays the worth its
// screen stated into the store, and the others are logged and skipped.
constexpr auto kCredit = Ads::Absent::Credit;
constexpr Ads::VideoReward kRewards[] = {
    {"Gift", Ads::RewardStep::LivingRoomWheel, "LevelManager", "", false, kCredit},
    {"CatchRabbit", Ads::RewardStep::CallOwner, "RabbitManager", "ContinueVideo", false},
    {"JumpGame", Ads::RewardStep::CallOwner, "JumpManager", "ContinueVideo", false},
    {"SnakeGame", Ads::RewardStep::CallOwner, "SnakeManager", "ContinueVideo", false},
    {"DonutGame", Ads::RewardStep::CallOwner, "DonutManager", "ContinueVideo", false},
    {"FoodGame", Ads::RewardStep::CallOwner, "FoodGameManager", "ContinueVideo", false},
    {"TimeAdd", Ads::RewardStep::CallOwner, "MainManagerDrawLines", "TimeAdd", false},
    {"MakeUp", Ads::RewardStep::CallOwner, "MakeUpManager", "ContinueVideo", false, kCredit},
    {"PotionWatchVideo", Ads::RewardStep::CallOwner, "ArrangManager", "ClickOnPotion", true},
    {"CardDoubleCoins", Ads::RewardStep::CallOwner, "LevelManager", "DoubleITCoins", false, kCredit},
    {"promotion", Ads::RewardStep::CallOwner, "PromotionMenager", "GetRewardWatchVideo", false, kCredit},
    {"ArrangWatchVideo", Ads::RewardStep::CallOwner, "ArrangManager", "GetRewardWatchVideo", false, kCredit},
    {"foodrandom", Ads::RewardStep::RandomFood, "FoodManager", "AddFoodDirect", false},
    {"DupliCoinsBirds", Ads::RewardStep::CallOwner, "DajPare", "Odgledano", false},
    {"zaGameOver", Ads::RewardStep::CallOwner, "dodaj", "Odgledano", false},
    {"ChiliSki", Ads::RewardStep::FinishedFlag, "", "", false},
    {"Stickman", Ads::RewardStep::FinishedFlag, "StickHeroScript", "VideoWatched", false, kCredit},
    {"DupliCoinsCircle", Ads::RewardStep::CallOwner, "MainMenu", "Odgledano", false},
    // The desktop's coin shop sells its packs for a video, there being no payment there.
    {"shopcoins", Ads::RewardStep::CallOwner, "ShopManager", "GetRewardWatchVideo", false, kCredit},
};

// The worth each screen stated with its request, by video id, until the reward arrives (or the
// process ends: a video not watched to the end pays nothing, on the device too).
std::map<std::string, Ads::VideoWorth, std::less<>> gWorth;
statics::AutoReset resetWorth("Ads.worth", [] { gWorth.clear(); });

// Names the source of the call for callByName and also opens the log lines in grant.
constexpr std::string_view kReward = "video reward";

void callOwner(std::string_view owner, std::string_view op, std::span<const Value> args) {
    callByName(owner, op, args, kReward);
}

}  // namespace

// --- calls to the native part ----------------------------------------------------------------

void Ads::CallNative(std::string_view method, const std::vector<std::string>& args) {
    // The operations are static, so they can be called while no engine is current; the call is
    // then dropped without a log.
    if (!Engine::hasCurrent()) return;
    NativeTransport* t = Engine::current().services().get<NativeTransport>();
    if (!t) return;  // no native part in this run: the call is skipped, the steps around it are not
    t->call(method, args);
}

void Ads::ShowInterstitial() { CallNative("ShowInterstitial", {}); }
void Ads::ShowStartInterstital() { CallNative("ShowStartInterstital", {}); }

void Ads::ShowBanner(std::string x) {
    // An unset key reads as 0, so no banner is requested until the stored value is exactly 1.
    if (PlayerPrefs::GetInt(keys::kFirstLaunch, 0) == 1) CallNative("ShowBanner", {x});
}

void Ads::HideBanner() {}

void Ads::ShowVideo(std::string Video) {
    // A request that states no worth leaves nothing to credit from an earlier one of that id.
    if (auto it = gWorth.find(Video); it != gWorth.end()) gWorth.erase(it);
    IHaveWW = false;
    didFinishWatchingVideo = false;
    CallNative("ShowVideo", {Video});
    FlurryCall2("ShowVideo : ", Video);
}

void Ads::ShowVideo(std::string Video, VideoWorth worth) {
    ShowVideo(Video);
    // Kept once the request went out (a failed call ends here, and no reward can come).
    gWorth[Video] = std::move(worth);
}

void Ads::HaveWW() {
    // The old answer is dropped before asking again: the flag stays false until SetVideoTrue
    // arrives, so an unanswered request counts as no video.
    IHaveWW = false;
    CallNative("HaveWW", {""});
}

void Ads::RateOnBack() {
    if (!CanShowRateOnBack) return;
    // The unlock is spent before the call, so a second press sends nothing, even if the first call
    // threw.
    CanShowRateOnBack = false;
    CallNative("RateOnBack", {});
    FlurryCall("RateOnBack_Vexa");
}

void Ads::ShowExitPanel() { CallNative("ShowExitPanel", {}); }
// The method name sent starts with a small m, unlike the operation registered below, and one empty
// string goes with it where the neighbouring calls pass an empty list.
void Ads::MoveToBack() { CallNative("moveToBack", {""}); }
void Ads::Share() { CallNative("Share", {}); }
void Ads::MoreGames() { CallNative("MoreGames", {}); }
void Ads::Rate() { CallNative("Rate", {}); }
void Ads::FlurryCall(std::string what) { CallNative("FlurryCall", {what}); }
void Ads::CallFlurry(std::string What) { FlurryCall(std::move(What)); }
// Joins both texts into one argument: ShowVideo("Gift") sends "ShowVideo : ***Gift".
void Ads::FlurryCall2(std::string what1, std::string what2) { CallNative("FlurryCall2", {what1 + "***" + what2}); }

// --- messages from the native part -----------------------------------------------------------

void Ads::SetVideoTrue(std::string) { IHaveWW = true; }

std::span<const Ads::VideoReward> Ads::rewardTable() { return kRewards; }

// Scans the table in order and returns a pointer into it, valid for the whole process, or null for
// an unknown id.
const Ads::VideoReward* Ads::rewardFor(std::string_view id) {
    for (const auto& r : kRewards)
        if (r.id == id) return &r;
    return nullptr;
}

void Ads::credit(const VideoReward& r) {
    auto it = gWorth.find(r.id);
    if (r.absent != Absent::Credit || it == gWorth.end()) {
        log::info(kReward, " \"", r.id, "\": no ", r.owner, " in any loaded scene; ", r.owner, ".", r.operation,
                  " skipped, and nothing to credit");
        return;
    }
    const VideoWorth worth = std::move(it->second);
    gWorth.erase(it);
    // Everything but the home balance's coins is set first, so that the one flush at the end
    // (AdCoins' own, or the last Save) commits the whole reward together.
    int coins = 0;
    for (const auto& [key, n] : worth.add) {
        if (key == keys::kCoins && CoinManager::instance) coins = saturatingAdd(coins, n);
        else PlayerPrefs::SetInt(key, saturatingAdd(PlayerPrefs::GetInt(key, key == keys::kCoins ? 50 : 0), n));
    }
    for (const auto& [key, n] : worth.set) PlayerPrefs::SetInt(key, n);
    for (const auto& [key, text] : worth.setText) PlayerPrefs::SetString(key, text);
    if (coins != 0) CoinManager::instance->AdCoins(coins);
    else PlayerPrefs::Save();
    log::info(kReward, " \"", r.id, "\": its screen (", r.owner, ") has gone; credited to the store");
}

void Ads::grant(const VideoReward& r) {
    switch (r.step) {
        case RewardStep::CallOwner: {
            // The screen that asked has gone (its class is in the game, no instance is live): the
            // reward goes to the store as that screen said it would pay.
            if (hasOperation(r.owner, r.operation) && !Engine::current().FirstInstance(r.owner)) {
                credit(r);
                break;
            }
            if (auto it = gWorth.find(r.id); it != gWorth.end()) gWorth.erase(it);
            if (r.passTrue) {
                const Value arg[] = {Value(true)};
                callOwner(r.owner, r.operation, arg);
            } else {
                callOwner(r.owner, r.operation, {});
            }
            break;
        }
        case RewardStep::LivingRoomWheel: {
            // The living room's prize wheel is an object the level manager holds.
            GameObject* wheel = nullptr;
            LivingRoomWheelWanted.Invoke(wheel);
            if (wheel) {
                if (auto it = gWorth.find(r.id); it != gWorth.end()) gWorth.erase(it);
                wheel->SetActive(true);
            } else {
                // The house is gone: the spin waits for it in the store.
                credit(r);
            }
            gamesounds::click(UiSound::Confirm);
            break;
        }
        case RewardStep::RandomFood: {
            // Half the time from the group starting at 27, else from 45; eight foods each.
            Random& rnd = Engine::current().random();
            int first = rnd.range(0, 10) < 5 ? 27 : 45;
            const int food = rnd.range(first, first + 8);
            bool given = false;
            FoodWon.Invoke(food, given);
            if (!given) {
                log::info(kReward, " \"", r.id, "\": no FoodManager in any loaded scene; food ", food, " not given");
            }
            FlurryCall("Video_Food");
            break;
        }
        case RewardStep::FinishedFlag:
            didFinishWatchingVideo = true;
            // A game that pays for the video is told at once (its own check comes a moment after
            // the request, often before a video ends); gone, its stated worth is credited.
            if (!r.owner.empty()) {
                if (Engine::current().FirstInstance(r.owner)) {
                    if (auto it = gWorth.find(r.id); it != gWorth.end()) gWorth.erase(it);
                    callOwner(r.owner, r.operation, {});
                } else {
                    credit(r);
                }
            }
            break;
    }
}

void Ads::VideoEndedGood(std::string Video) {
    IHaveWW = false;
    if (const VideoReward* r = rewardFor(Video)) {
        // Said in the log, as a change of the balance is: a reward is coins or goods for no price.
        log::info(kReward, " \"", r->id, "\": watched to its end; given");
        grant(*r);
    } else log::warn("native message Ads.VideoEndedGood(\"", Video, "\"): no video has that id; no reward given");
    FlurryCall("VideoEnded : " + Video);
}

void Ads::NoExitPanelAd(std::string) {
    bool taken = false;
    ExitWithoutAd.Invoke(taken);
    if (!taken)
        log::info(
            "native message Ads.NoExitPanelAd: no ArrangManager in any loaded scene; ArrangManager.ExitBool skipped");
}

bool Ads::isLanguageName(std::string_view lang) {
    constexpr std::string_view prefix = "local_";
    // The size test also refuses the bare prefix: "local_" has nothing after it, while "local_en"
    // goes on to have "en" checked.
    if (lang.size() <= prefix.size() || lang.substr(0, prefix.size()) != prefix) return false;
    for (char c : lang.substr(prefix.size())) {
        // Dots and slashes are not in the set, so "local_../x" fails at its first dot and a name
        // cannot lead into another folder.
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

void Ads::SetLanguage(std::string lang) {
    // Once this key is nonzero the stored language stands, and the native part's suggestion is
    // ignored without a log.
    if (PlayerPrefs::GetInt(keys::kIsSelectLang, 0) != 0) return;
    // The value later names a language file, so only the name of a shipped one is taken.
    if (!isLanguageName(lang) || !TextManager::isShippedLanguage(lang)) {
        log::warn("native message Ads.SetLanguage(\"", lang, "\") refused: not the name of a shipped language file");
        return;
    }
    PlayerPrefs::SetString(keys::kLanguage, lang);
    PlayerPrefs::Save();
}

// --- the bridge component --------------------------------------------------------------------

void Ads::Start() {
    // The first poll asks at once, without waiting out the ten seconds.
    StartSequence(VideoPoll());
    PromoPanelShowed = false;
    firstEntryEver = PlayerPrefs::GetInt(keys::kFirstEntryEver, 0);
    // The stored value becomes 1 only when RateTimer finishes, so runs that end before that keep
    // getting the 80-second limit. It is set before CallTimerForBack because the timer's loop
    // compares against it.
    minTime = firstEntryEver <= 0 ? 80.f : 60.f;
    CallTimerForBack();
}

Sequence Ads::VideoPoll() {
    for (;;) {
        HaveWW();
        // Real time keeps the poll's pace independent of game time, which RateTimer counts in.
        co_await WaitForSecondsRealtime(10);
    }
}

void Ads::CallTimerForBack() {
    // Returns before the started mark is set, so a later call can still start the timer once the
    // stored value is above 0.
    if (PlayerPrefs::GetInt(keys::kFirstLaunch, 0) <= 0) return;
    if (IsRateTimerStarted) return;
    // Marked at the start of the timer, not at its end, so repeated calls while it is counting do
    // not start a second one.
    IsRateTimerStarted = true;
    StartSequence(RateTimer());
}

Sequence Ads::RateTimer() {
    co_await WaitForSeconds(3);
    Timer = 0;
    // The comparison includes the limit, so the loop ends one step past it: with minTime 60 it
    // leaves at Timer 61, about 64 seconds of game time after the start counting the first 3; with
    // 80, about 84.
    while (Timer <= minTime) {
        co_await WaitForSeconds(1);
        Timer += 1;
    }
    CanShowRateOnBack = true;
    // Saved only after the full count; the next Start reads it and picks the shorter limit.
    PlayerPrefs::SetInt(keys::kFirstEntryEver, 1);
    PlayerPrefs::Save();
}

void Ads::Register(ClassBuilder<Ads>& b) {
    b.field("firstEntryEver", &Ads::firstEntryEver);
    b.field("Timer", &Ads::Timer);
    b.field("minTime", &Ads::minTime);
    b.staticField("IHaveWW", &Ads::IHaveWW);
    b.staticField("PromoPanelShowed", &Ads::PromoPanelShowed);
    b.staticField("CanShowRateOnBack", &Ads::CanShowRateOnBack);
    b.staticField("IsRateTimerStarted", &Ads::IsRateTimerStarted);
    b.staticField("didFinishWatchingVideo", &Ads::didFinishWatchingVideo);
    b.staticField("newpromotion", &Ads::newpromotion);
    b.op("ShowInterstitial", &Ads::ShowInterstitial);
    b.op("ShowStartInterstital", &Ads::ShowStartInterstital);
    b.op("ShowBanner", &Ads::ShowBanner);
    b.op("HideBanner", &Ads::HideBanner);
    b.op("ShowVideo", static_cast<void (*)(std::string)>(&Ads::ShowVideo));
    b.op("HaveWW", &Ads::HaveWW);
    b.op("RateOnBack", &Ads::RateOnBack);
    b.op("ShowExitPanel", &Ads::ShowExitPanel);
    b.op("MoveToBack", &Ads::MoveToBack);
    b.op("Share", &Ads::Share);
    b.op("MoreGames", &Ads::MoreGames);
    b.op("Rate", &Ads::Rate);
    b.op("FlurryCall", &Ads::FlurryCall);
    b.op("CallFlurry", &Ads::CallFlurry);
    b.op("FlurryCall2", &Ads::FlurryCall2);
    b.op("SetVideoTrue", &Ads::SetVideoTrue);
    b.op("VideoEndedGood", &Ads::VideoEndedGood);
    b.op("NoExitPanelAd", &Ads::NoExitPanelAd);
    b.op("SetLanguage", &Ads::SetLanguage);
    b.op("CallTimerForBack", &Ads::CallTimerForBack);
    b.reset([] {
        IHaveWW = false;
        PromoPanelShowed = false;
        CanShowRateOnBack = false;
        IsRateTimerStarted = false;
        didFinishWatchingVideo = true;
        newpromotion = false;
        LivingRoomWheelWanted.RemoveAllListeners();
        FoodWon.RemoveAllListeners();
        ExitWithoutAd.RemoveAllListeners();
    });
}

ZUZU_REGISTER_COMPONENT(Ads)
