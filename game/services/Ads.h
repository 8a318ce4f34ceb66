#pragma once
// The game's end of the channel to the app's native part: ads, rewarded videos, analytics
// events, rating, sharing and the exit dialog. Every screen calls the static operations
// (Ads::ShowVideo("Gift"), Ads::FlurryCall2(...)); the native part answers by naming the
// operations registered here (SetVideoTrue, VideoEndedGood, NoExitPanelAd, SetLanguage), which
// the native inbox delivers on the main loop.
//
// The game never decides whether an ad shows; it only asks. Its state is:
//  - IHaveWW: a rewarded video is ready. Cleared by HaveWW, ShowVideo and VideoEndedGood, set by
//    SetVideoTrue (and by the bedroom's night mode). Every video button follows it.
//  - the rate-on-back unlock: a timer that runs at most once per process (IsRateTimerStarted
//    is never cleared) and unlocks one RateOnBack request.
// Calls go to the engine's NativeTransport service; without one (a run with no native part)
// the call is skipped and the steps around it still happen. A call that fails throws, which
// ends the calling operation at that point, as on the device.
//
// One bridge component lives in a scene; its video poll (every 10 s of real time) and its
// rate timer live and die with it. The statics live for the whole process.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class Ads : public engine::Component {
public:
    static inline bool IHaveWW = false;  // a rewarded video is available now
    static void setIHaveWW(bool v) { IHaveWW = v; }
    static inline bool PromoPanelShowed = false;  // the home cross-promotion panel was shown
    static void setPromoPanelShowed(bool v) { PromoPanelShowed = v; }
    static inline bool CanShowRateOnBack = false;      // the rate-on-back request is unlocked
    static inline bool IsRateTimerStarted = false;     // the rate timer ran in this process
    static inline bool didFinishWatchingVideo = true;  // the last video was watched to the end
    static inline bool newpromotion = false;           // a new promotion cycle is due
    static void setNewpromotion(bool v) { newpromotion = v; }

    int firstEntryEver = 0;  // copy of the stored "firstEntryEver" at start (0 or 1)
    float Timer = 0;         // seconds counted by the rate timer (game time)
    float minTime = 60;      // seconds the rate timer must exceed: 80 on the first run ever, else 60

    // Calls to the native part.
    static void ShowInterstitial();
    static void ShowStartInterstital();
    static void ShowBanner(std::string x);  // sent only when "firstlaunchh" is 1
    static void HideBanner();               // sends nothing: the native part keeps the banner
    static void ShowVideo(std::string Video);
    // What a video pays into the store, stated by the screen that asks for it, so that a reward
    // that arrives after that screen has gone is paid all the same: ints added (coins, a food's
    // count; saturating), ints set and texts set (an item's owned mark, a rental's end), all in
    // one commit. Coins go through the home balance when it is live, so its copy stays right.
    struct VideoWorth {
        // Default-initialised, so a screen names only what its reward changes.
        std::vector<std::pair<std::string, int>> add = {};
        std::vector<std::pair<std::string, int>> set = {};
        std::vector<std::pair<std::string, std::string>> setText = {};
    };
    static void ShowVideo(std::string Video, VideoWorth worth);
    static void HaveWW();
    static void RateOnBack();
    static void ShowExitPanel();
    static void MoveToBack();
    static void Share();
    static void MoreGames();
    static void Rate();
    static void FlurryCall(std::string what);
    static void CallFlurry(std::string What);
    static void FlurryCall2(std::string what1, std::string what2);
    // Any other method of the native part by name, for the few screens that call one directly
    // (the settings' "Share" with "", the rate panels' "Rate" with "", "ShareMore", the gallery).
    static void CallNative(std::string_view method, const std::vector<std::string>& args);

    // What a reward or the exit dialog hands to the screens above, which subscribe when they wake:
    // the living room's prize wheel (a listener sets the wheel object it holds; none: the spin
    // waits in the store), a food from the pantry (a listener that gives it sets `given`), the
    // house told that the exit dialog comes without an ad (a listener that takes it sets `taken`).
    static inline engine::Event<engine::GameObject*&> LivingRoomWheelWanted;
    static inline engine::Event<int, bool&> FoodWon;
    static inline engine::Event<bool&> ExitWithoutAd;

    // Messages from the native part (one string argument each).
    void SetVideoTrue(std::string ignored);
    void VideoEndedGood(std::string Video);
    void NoExitPanelAd(std::string ignored);
    void SetLanguage(std::string lang);

    // Starts the rate timer once per process, when the tutorial is done.
    void CallTimerForBack();

    // What VideoEndedGood does for a video id: call an operation of the screen that asked,
    // or one of the steps the bridge does itself; and, when the screen that asked has gone,
    // whether its reward is credited to the store (the worth it stated when it asked) or has no
    // meaning any more (a continue of a run that has ended).
    enum class RewardStep { CallOwner, LivingRoomWheel, RandomFood, FinishedFlag };
    enum class Absent { Lost, Credit };
    struct VideoReward {
        std::string_view id;  // compared exactly (case-sensitive)
        RewardStep step;
        std::string_view owner;      // component class, for CallOwner
        std::string_view operation;  // its operation
        bool passTrue = false;       // the operation takes one bool, given true
        Absent absent = Absent::Lost;
    };
    static std::span<const VideoReward> rewardTable();
    static const VideoReward* rewardFor(std::string_view id);
    // A language name that may be stored: "local_" followed by letters, digits, '_' or '-'.
    static bool isLanguageName(std::string_view lang);

    void Start() override;
    static void Register(engine::ClassBuilder<Ads>& b);

private:
    engine::Sequence VideoPoll();
    engine::Sequence RateTimer();
    static void grant(const VideoReward& reward);
    static void credit(const VideoReward& reward);
};
