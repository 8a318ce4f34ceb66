// The native bridge: what it sends, how rewards reach the screens, the video poll and the
// once-per-process rate timer.
#include "tests/game/services/ServicesWorld.h"

#include <optional>
#include <set>

#include "engine/native/RecordingTransport.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/services/Ads.h"
#include "game/services/CoinManager.h"
#include "game/services/brojiReklame.h"

using namespace engine;
using services_test::calls;
using services_test::probeAs;

namespace {

// Runs the ad and reward bridge against a recorded native side and checks both directions.
// Outgoing calls are read back from native, either whole through history() or by method name
// through callsTo(). Incoming answers are simulated by calling methods on a spawned Ads, and their
// effect shows in calls(), in the log or in the store. Much of the state under test is static in
// Ads, so tests set a flag to the opposite value before the step that should change it. Where a
// test needs a new process, boot() builds a new engine while the stored preferences survive.
class AdsTest : public services_test::ServicesWorld {};

// Each rewarded video id and the call it must end in, as the game's design gives them.
struct RewardCase {
    const char* id;
    const char* owner;
    const char* expected;  // the owner's recorded call
};
const RewardCase kRewardCases[] = {
    {"CatchRabbit", "RabbitManager", "RabbitManager.ContinueVideo()"},
    {"JumpGame", "JumpManager", "JumpManager.ContinueVideo()"},
    {"SnakeGame", "SnakeManager", "SnakeManager.ContinueVideo()"},
    {"DonutGame", "DonutManager", "DonutManager.ContinueVideo()"},
    {"FoodGame", "FoodGameManager", "FoodGameManager.ContinueVideo()"},
    {"MakeUp", "MakeUpManager", "MakeUpManager.ContinueVideo()"},
    {"PotionWatchVideo", "ArrangManager", "ArrangManager.ClickOnPotion(true)"},
    {"CardDoubleCoins", "LevelManager", "LevelManager.DoubleITCoins()"},
    {"promotion", "PromotionMenager", "PromotionMenager.GetRewardWatchVideo()"},
    {"DupliCoinsBirds", "DajPare", "DajPare.Odgledano()"},
    {"zaGameOver", "dodaj", "dodaj.Odgledano()"},
    {"DupliCoinsCircle", "MainMenu", "MainMenu.Odgledano()"},
    {"TimeAdd", "MainManagerDrawLines", "MainManagerDrawLines.TimeAdd()"},
};

TEST_F(AdsTest, EveryRewardIdReachesItsScreenAndEndsWithTheEvent) {
    for (const auto& c : kRewardCases) {
        calls().clear();
        native->clear();
        // Cuts the bare operation name out of the expected call for the log check. For
        // "ArrangManager.ClickOnPotion(true)" the owner has 13 letters, so substr(14) leaves
        // "ClickOnPotion(true)", and the cut at the bracket leaves "ClickOnPotion".
        std::string op = std::string(c.expected).substr(std::string(c.owner).size() + 1);
        op = op.substr(0, op.find('('));
        if (probeAs(c.owner)) {
            spawn(c.owner, std::string("Screen-") + c.id);
            auto* ads = static_cast<Ads*>(spawn("Ads"));
            Ads::IHaveWW = true;
            ads->VideoEndedGood(c.id);
            EXPECT_EQ(calls(), std::vector<std::string>{c.expected}) << c.id;
        } else {
            // The real screen exists in the game; with none loaded the reward is logged, naming
            // the operation it was meant for, and skipped.
            auto* ads = static_cast<Ads*>(spawn("Ads"));
            Ads::IHaveWW = true;
            // Emptied right before the call, so that only a message from this reward can satisfy
            // the check.
            logged.clear();
            ads->VideoEndedGood(c.id);
            EXPECT_TRUE(loggedContaining(c.owner, op)) << c.id << " should name " << c.owner << "." << op;
        }
        EXPECT_FALSE(Ads::IHaveWW) << c.id;
        // Compares the whole list, so a second event for the same video fails as well as a missing
        // one.
        EXPECT_EQ(callsTo("FlurryCall"), std::vector<std::string>{std::string("VideoEnded : ") + c.id});
        // Start over: a fresh engine, so no screen of the previous row is left.
        boot();
    }
}

TEST_F(AdsTest, ARewardWhoseScreenIsNotLoadedIsSkippedAndTheEventStillGoes) {
    // The owner's class is registered (as the probe) and no instance is live.
    // (The older bird game's screen, which this build does not have.)
    ASSERT_TRUE(probeAs("DajPare")) << "a real DajPare is registered: spawn none of it here";
    auto* ads = static_cast<Ads*>(spawn("Ads"));
    ads->VideoEndedGood("DupliCoinsBirds");
    EXPECT_TRUE(calls().empty());
    EXPECT_TRUE(loggedContaining("DajPare", "Odgledano"));
    EXPECT_EQ(callsTo("FlurryCall"), std::vector<std::string>{"VideoEnded : DupliCoinsBirds"});
}

// A reward that arrives after the screen that asked for it has gone is paid into the store as
// that screen said when it asked, in one commit, once however often it is reported; a continue of
// a game has no meaning once the game is gone and credits nothing.
TEST_F(AdsTest, ARewardWhoseScreenHasGoneIsCreditedToTheStoreOnce) {
    struct Case {
        const char* id;
        Ads::VideoWorth worth;
        const char* key;  // what the credit must leave in the store
        int expected;
    };
    const Case cases[] = {
        {"shopcoins", {.add = {{"Coins", 250}}}, "Coins", 270},
        {"CardDoubleCoins", {.add = {{"Coins", 60}}}, "Coins", 80},
        {"MakeUp", {.set = {{"MakeUpRent1_2", 1}}, .setText = {{"MakeUpTimer1_2", "x"}}}, "MakeUpRent1_2", 1},
        {"promotion", {.add = {{"FoodCountfood54", 1}}, .set = {{"potionalreadygot", 1}}}, "FoodCountfood54", 3},
        {"Gift", {.set = {{"giftSpinOwed", 1}}}, "giftSpinOwed", 1},
        {"CatchRabbit", {.add = {{"Coins", 500}}}, "Coins", 20},
    };
    for (const Case& c : cases) {
        boot();
        store->setInt("Coins", 20);
        store->setInt("FoodCountfood54", 2);
        store->flush();
        probeAs("RabbitManager");
        auto* ads = static_cast<Ads*>(spawn("Ads"));
        const uint64_t before = store->stats().transactions;
        Ads::ShowVideo(c.id, c.worth);
        ads->VideoEndedGood(c.id);
        EXPECT_EQ(store->getInt(c.key, 0), c.expected) << c.id;
        ads->VideoEndedGood(c.id);
        EXPECT_EQ(store->getInt(c.key, 0), c.expected) << c.id << " reported twice";
        const bool credited = std::string(c.id) != "CatchRabbit";
        EXPECT_EQ(store->stats().transactions - before, credited ? 1u : 0u) << c.id << ": one commit";
        if (credited) {
            EXPECT_TRUE(loggedContaining(std::string("\"") + c.id + "\"", "credited to the store")) << c.id;
        }
    }
}

// With the house's balance live, credited coins go through it, so its copy stays right.
TEST_F(AdsTest, CreditedCoinsGoThroughTheHouseBalanceWhenItIsLive) {
    store->setInt("Coins", 40);
    store->setInt("firstlaunchhcoin", 1);
    spawn("CoinManager");
    frames(1);
    auto* ads = static_cast<Ads*>(spawn("Ads"));
    Ads::ShowVideo("shopcoins", {.add = {{"Coins", 100}}});
    ads->VideoEndedGood("shopcoins");
    EXPECT_EQ(CoinManager::coins, 140);
    EXPECT_EQ(store->getInt("Coins", 0), 140);
}

TEST_F(AdsTest, UnknownIdsOnlyClearTheFlagAndSendTheEvent) {
    probeAs("FoodGameManager");
    spawn("FoodGameManager");
    auto* ads = static_cast<Ads*>(spawn("Ads"));
    for (const char* id : {"timeadd", "foodgame", "gift", ""}) {
        native->clear();
        Ads::IHaveWW = true;
        ads->VideoEndedGood(id);
        EXPECT_FALSE(Ads::IHaveWW);
        ASSERT_EQ(native->history().size(), 1u) << id;
        EXPECT_EQ(native->history()[0].method, "FlurryCall");
        EXPECT_EQ(native->history()[0].args, std::vector<std::string>{std::string("VideoEnded : ") + id});
        EXPECT_TRUE(loggedContaining(std::string("VideoEndedGood(\"") + id + "\")", "no video has that id")) << id;
    }
    EXPECT_TRUE(calls().empty()) << "ids are compared exactly";
}

TEST_F(AdsTest, FoodVideoAddsOneFoodFromTheTwoAllowedGroups) {
    // The real pantry with a catalogue of 58 foods named f0..f57.
    std::string list;
    for (int i = 0; i < 58; ++i) list += std::string(i ? ", " : "") + "{ \"name\": \"f" + std::to_string(i) + "\" }";
    writeScene("Pantry", R"([ { "name": "Pantry", "components": [ { "type": "FoodManager", "fields": { "FoodList": [)" +
                             list + "] } } ] } ]");
    ASSERT_NE(eng->scenes().loadNow("Pantry", LoadMode::Single), nullptr) << [&] {
        std::string all;
        for (auto& l : logged) all += l + "\n";
        return all;
    }();
    frames(1);
    auto* ads = static_cast<Ads*>(spawn("Ads"));
    auto stored = [&](int i) { return store->getInt("Foodf" + std::to_string(i), 0); };
    std::set<int> seen;
    for (int round = 0; round < 400; ++round) {
        native->clear();
        std::vector<int> before;
        for (int i = 0; i < 58; ++i) before.push_back(stored(i));
        ads->VideoEndedGood("foodrandom");
        std::vector<int> grown;
        for (int i = 0; i < 58; ++i)
            if (stored(i) != before[i]) {
                EXPECT_EQ(stored(i), before[i] + 1) << "food " << i;
                grown.push_back(i);
            }
        ASSERT_EQ(grown.size(), 1u) << "one food a video";
        EXPECT_TRUE((grown[0] >= 27 && grown[0] <= 34) || (grown[0] >= 45 && grown[0] <= 52)) << grown[0];
        seen.insert(grown[0]);
        EXPECT_EQ(callsTo("FlurryCall"), (std::vector<std::string>{"Video_Food", "VideoEnded : foodrandom"}));
    }
    EXPECT_EQ(seen.size(), 16u) << "every food of both groups comes up";
}

// The gift's interface sound is tested with the real sound tables (tests/game/voice/SoundTest.cpp),
// and its spin owed to a house that has gone with the other rewards credited to the store above.

TEST_F(AdsTest, GamesThatPollTheFinishFlagSeeItOnlyAfterTheirVideoEnds) {
    auto* ads = static_cast<Ads*>(spawn("Ads"));
    EXPECT_TRUE(Ads::didFinishWatchingVideo) << "true at process start";
    // Each pass walks the flag through its cycle: ShowVideo lowers it, the end of a "Gift" video
    // leaves it down, and the end of the game's own video raises it. The second pass therefore
    // starts from true and shows that ShowVideo lowers it again.
    for (const char* id : {"ChiliSki", "Stickman"}) {
        Ads::ShowVideo(id);
        EXPECT_FALSE(Ads::didFinishWatchingVideo);
        ads->VideoEndedGood("Gift");
        EXPECT_FALSE(Ads::didFinishWatchingVideo) << "another id does not set it";
        ads->VideoEndedGood(id);
        EXPECT_TRUE(Ads::didFinishWatchingVideo) << id;
    }
}

TEST_F(AdsTest, CallsCarryTheExactMethodNamesAndArguments) {
    struct Case {
        void (*call)();
        const char* method;
        // No arguments and one empty argument are different here: {} expects an empty list, {""} a
        // list holding one empty string. HaveWW and moveToBack must send the latter.
        std::vector<std::string> args;
    } cases[] = {
        {&Ads::ShowInterstitial, "ShowInterstitial", {}},
        {&Ads::ShowStartInterstital, "ShowStartInterstital", {}},
        {&Ads::HaveWW, "HaveWW", {""}},
        {&Ads::ShowExitPanel, "ShowExitPanel", {}},
        {&Ads::MoveToBack, "moveToBack", {""}},
        {&Ads::Share, "Share", {}},
        {&Ads::MoreGames, "MoreGames", {}},
        {&Ads::Rate, "Rate", {}},
    };
    for (auto& c : cases) {
        native->clear();
        c.call();
        ASSERT_EQ(native->history().size(), 1u) << c.method;
        EXPECT_EQ(native->history()[0].method, c.method);
        EXPECT_EQ(native->history()[0].args, c.args) << c.method;
    }
    native->clear();
    Ads::HideBanner();
    EXPECT_TRUE(native->history().empty());

    native->clear();
    // Raised first so that the clearing by ShowVideo can be seen. The two history entries also fix
    // the order: the video request goes out before its analytics event.
    Ads::IHaveWW = true;
    Ads::ShowVideo("Gift");
    EXPECT_FALSE(Ads::IHaveWW);
    ASSERT_EQ(native->history().size(), 2u);
    EXPECT_EQ(native->history()[0].method, "ShowVideo");
    EXPECT_EQ(native->history()[0].args, std::vector<std::string>{"Gift"});
    EXPECT_EQ(native->history()[1].method, "FlurryCall2");
    EXPECT_EQ(native->history()[1].args, std::vector<std::string>{"ShowVideo : ***Gift"});
}

TEST_F(AdsTest, AnalyticsEventsJoinTheirTwoPartsWithThreeStars) {
    // The separator is added even when both parts are empty, which gives a bare "***". CallFlurry
    // goes out under the native name FlurryCall, not under its own.
    Ads::FlurryCall2("LevelReached : ", "7");
    Ads::FlurryCall2("", "");
    Ads::FlurryCall("Video_Food");
    Ads::CallFlurry("RateOnBack_Vexa");
    EXPECT_EQ(callsTo("FlurryCall2"), (std::vector<std::string>{"LevelReached : ***7", "***"}));
    EXPECT_EQ(callsTo("FlurryCall"), (std::vector<std::string>{"Video_Food", "RateOnBack_Vexa"}));
    for (auto& c : native->history()) EXPECT_EQ(c.args.size(), 1u) << "one string, joined";
}

TEST_F(AdsTest, BannerOnlyOnceTheTutorialIsDone) {
    struct Case {
        std::optional<int> firstlaunchh;
        bool sent;
    } cases[] = {{std::nullopt, false}, {0, false}, {2, false}, {-1, false}, {1, true}};
    for (auto& c : cases) {
        native->clear();
        if (c.firstlaunchh) PlayerPrefs::SetInt("firstlaunchh", *c.firstlaunchh);
        else PlayerPrefs::DeleteKey("firstlaunchh");
        Ads::ShowBanner("UP");
        EXPECT_EQ(callsTo("ShowBanner"), c.sent ? std::vector<std::string>{"UP"} : std::vector<std::string>{})
            << c.firstlaunchh.value_or(-99);
    }
}

TEST_F(AdsTest, AFailingNativeCallEndsTheOperationThere) {
    // The failure is placed in the middle of ShowVideo to pin its order: clear the flag, call the
    // native side, then send the event. Moving the clearing behind the call would leave the flag
    // up after a failure.
    native->failOn("ShowVideo");
    Ads::IHaveWW = true;
    EXPECT_THROW(Ads::ShowVideo("Gift"), NativeCallFailed);
    EXPECT_FALSE(Ads::IHaveWW) << "the steps before the call happened";
    EXPECT_EQ(native->count("FlurryCall2"), 0) << "the event after it did not";
}

TEST_F(AdsTest, WithoutANativePartCallsAreSkippedButTheirStepsHappen) {
    eng->services().remove<NativeTransport>();
    Ads::IHaveWW = true;
    Ads::ShowVideo("Gift");
    EXPECT_FALSE(Ads::IHaveWW);
    EXPECT_FALSE(Ads::didFinishWatchingVideo);
    Ads::FlurryCall2("a", "b");  // nothing to reach, nothing thrown
}

TEST_F(AdsTest, PollsForAVideoEveryTenRealSecondsAndTheAnswerArrivesNextFrame) {
    // Scripts the native side: an ask through HaveWW is answered by calling SetVideoTrue on the
    // object named "Ads".
    native->answer("HaveWW", "Ads", "SetVideoTrue", "");
    spawn("Ads");
    eng->time().timeScale = 0;  // a paused game does not stop the poll
    frames(1);                  // Start: the first ask
    EXPECT_EQ(native->count("HaveWW"), 1);
    EXPECT_FALSE(Ads::IHaveWW) << "the answer comes on the next frame";
    frames(1);
    EXPECT_TRUE(Ads::IHaveWW);
    // With the first ask near 0 s, this stops just short of 10 s. The next 0.4 s passes that mark
    // and brings the second ask, and 10 s more passes 20 s and brings the third.
    seconds(9.8);
    EXPECT_EQ(native->count("HaveWW"), 1);
    seconds(0.4);
    EXPECT_EQ(native->count("HaveWW"), 2);
    seconds(10);
    EXPECT_EQ(native->count("HaveWW"), 3);
}

TEST_F(AdsTest, RateTimerUnlocksOnceAfterEightyFourSecondsOnTheFirstRunEver) {
    // Must be stored before Ads starts, because Start begins the timer only when the tutorial is
    // done.
    PlayerPrefs::SetInt("firstlaunchh", 1);
    auto* ads = static_cast<Ads*>(spawn("Ads"));
    frames(1);
    EXPECT_FLOAT_EQ(ads->minTime, 80);
    EXPECT_TRUE(Ads::IsRateTimerStarted);
    // Repeated calls must neither restart the running timer nor add another; a restart after some
    // time had passed would move the unlocking later.
    ads->CallTimerForBack();  // tutorial end and the clock check call it again
    ads->CallTimerForBack();
    seconds(83);
    EXPECT_FALSE(Ads::CanShowRateOnBack);
    // A request while locked sends nothing and does not use up the single request of the process,
    // which still goes out further down.
    Ads::RateOnBack();
    EXPECT_EQ(native->count("RateOnBack"), 0) << "locked until the timer ends";
    seconds(1.5);
    EXPECT_TRUE(Ads::CanShowRateOnBack);
    // This stored mark outlives the process and is what shortens minTime from 80 to 60 in the
    // second half of the test.
    EXPECT_EQ(store->getInt("firstEntryEver", 0), 1);
    seconds(100);
    Ads::RateOnBack();
    Ads::RateOnBack();
    EXPECT_EQ(native->count("RateOnBack"), 1) << "one request per process";
    EXPECT_EQ(callsTo("FlurryCall"), std::vector<std::string>{"RateOnBack_Vexa"});
    EXPECT_FALSE(Ads::CanShowRateOnBack);
    ads->CallTimerForBack();
    seconds(100);
    EXPECT_FALSE(Ads::CanShowRateOnBack) << "the timer never runs twice in a process";

    // The next process: the device has seen the timer once, so 60 s (+3) it is.
    boot();
    ads = static_cast<Ads*>(spawn("Ads"));
    frames(1);
    EXPECT_FLOAT_EQ(ads->minTime, 60);
    // The same margins as in the first run: 60 + 3 s is still locked, and 64.5 s is past the
    // unlocking.
    seconds(63);
    EXPECT_FALSE(Ads::CanShowRateOnBack);
    seconds(1.5);
    EXPECT_TRUE(Ads::CanShowRateOnBack);
}

TEST_F(AdsTest, RateTimerWaitsForTheTutorialAndStopsWithTheGameClock) {
    auto* ads = static_cast<Ads*>(spawn("Ads"));
    frames(1);
    EXPECT_FALSE(Ads::IsRateTimerStarted) << "no timer before the tutorial is done";
    PlayerPrefs::SetInt("firstlaunchh", 1);
    ads->CallTimerForBack();
    EXPECT_TRUE(Ads::IsRateTimerStarted);
    seconds(40);
    eng->time().timeScale = 0;
    // Unlike the video poll, this timer follows the scaled clock. Only 40 + 45 = 85 s count, just
    // enough to unlock; had the 200 paused seconds counted, the check below would already find it
    // open.
    seconds(200);
    EXPECT_FALSE(Ads::CanShowRateOnBack) << "a paused game does not count";
    eng->time().timeScale = 1;
    seconds(45);
    EXPECT_TRUE(Ads::CanShowRateOnBack);
}

TEST_F(AdsTest, ExitPanelAnswerOpensTheHomeExitMenu) {
    auto* ads = static_cast<Ads*>(spawn("Ads"));
    ads->NoExitPanelAd("");
    EXPECT_TRUE(loggedContaining("ArrangManager", "ExitBool")) << "routed to ArrangManager.ExitBool";
}

// The language files this world ships: a name from the native part is stored only when it is one.
void shipLanguages(const std::filesystem::path& content, std::initializer_list<const char*> names) {
    std::filesystem::create_directories(content / "Languages");
    for (const char* n : names)
        std::ofstream(content / "Languages" / (std::string(n) + ".txt")) << "msgid \"k\"\nmsgstr \"t\"\n";
}

TEST_F(AdsTest, LanguageFromTheNativePartIsStoredOnlyAsAPlainLanguageName) {
    shipLanguages(dir / "content", {"local_de", "local_pt-BR", "local_zh_Hans", "local_fr"});
    auto* ads = static_cast<Ads*>(spawn("Ads"));
    struct Case {
        const char* lang;
        bool stored;
    } cases[] = {
        {"local_de", true},
        {"local_pt-BR", true},
        {"local_zh_Hans", true},
        {"local_", false},
        {"de", false},
        {"local_../../prefs", false},
        {"local_de/x", false},
        {"local_de.txt", false},
        {"local_d e", false},
        {"LOCAL_de", false},
        {"", false},
        {"local_\xc3\xa9", false},
        {"local_xx", false},  // a plain name, but no such file is shipped
    };
    for (auto& c : cases) {
        PlayerPrefs::SetString("Language", "before");
        ads->SetLanguage(c.lang);
        EXPECT_EQ(store->getString("Language", ""), c.stored ? c.lang : "before") << c.lang;
    }
    PlayerPrefs::SetInt("IsSelectLang", 1);
    ads->SetLanguage("local_fr");
    EXPECT_EQ(store->getString("Language", ""), "before") << "ignored while IsSelectLang is set";
}

TEST_F(AdsTest, LanguageIsSavedToDisk) {
    shipLanguages(dir / "content", {"local_it"});
    auto* ads = static_cast<Ads*>(spawn("Ads"));
    ads->SetLanguage("local_it");
    // The test itself never saves, so the value read from the new store must have reached the disk
    // without its help.
    boot();
    EXPECT_EQ(store->getString("Language", ""), "local_it");
}

TEST_F(AdsTest, GameOverCountersAskForAnAdEachShowing) {
    struct Case {
        const char* flags;  // scene fields
        const char* key;
        const char* label;  // null: counts nothing and asks nothing
    } cases[] = {
        {R"("clocks": true)", "brojacZaReklameClocks", "Clocks"},
        {R"("circles": true)", "brojacZaReklameCircles", "Circles"},
        {R"("xOx": true)", "brojacZaReklameXOX", "XOX"},
        {R"("bubbles": true)", "brojacZaReklameBubbles", nullptr},
        {R"("circles": true, "clocks": true)", "brojacZaReklameClocks", "Clocks"},
        {R"("bubbles": true, "xOx": true)", "brojacZaReklameBubbles", nullptr},
    };
    int n = 0;
    for (auto& c : cases) {
        boot();
        std::string scene = "Over" + std::to_string(n++);
        writeScene(
            scene,
            std::string(
                R"([{ "name": "GameOver", "active": false, "components": [ { "type": "brojiReklame", "fields": { )") +
                c.flags + " } } ] }]");
        PlayerPrefs::SetInt(c.key, 4);
        ASSERT_NE(eng->scenes().loadNow(scene, LoadMode::Single), nullptr);
        GameObject* screen = eng->FindObject(scene + ":GameOver");
        for (int showing = 1; showing <= 2; ++showing) {
            screen->SetActive(true);
            screen->SetActive(false);
        }
        auto* counter = screen->GetComponent<brojiReklame>();
        if (c.label) {
            EXPECT_EQ(store->getInt(c.key, 0), 6) << c.flags;
            EXPECT_EQ(native->count("ShowInterstitial"), 2) << c.flags;
            EXPECT_EQ(callsTo("FlurryCall2"), (std::vector<std::string>{std::string("ShowInterstitial***") + c.label,
                                                                        std::string("ShowInterstitial***") + c.label}));
            EXPECT_EQ(counter->gameOverBrojac, 6);
        } else {
            EXPECT_EQ(store->getInt(c.key, 0), 4) << c.flags;
            EXPECT_EQ(counter->gameOverBrojac, 4) << "loaded, not counted";
            EXPECT_TRUE(native->history().empty()) << c.flags;
        }
    }
}

}  // namespace
