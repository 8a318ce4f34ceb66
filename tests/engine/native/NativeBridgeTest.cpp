// The native inbox, the recording transport and the desktop stand-in, in a bare engine with
// a stand-in receiver registered under the bridge's class name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/clock/SettableClock.h"
#include "engine/clock/Ticks.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/native/NativeSetup.h"
#include "engine/native/NativeVideoOverlay.h"
#include "engine/native/UrlOpener.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiModule.h"

using namespace engine;

namespace {

// The answers addressed to the test's bridge stand-in, as the game's installer addresses them.
DesktopStandInSettings answered(DesktopStandInSettings s) {
    s.answers = {"Ads",           "SetVideoTrue",        "VideoEndedGood",
                 "NoExitPanelAd", "PremisijeZaTalkinga", "GivePremissionToRecordAudioFromAS"};
    return s;
}

// Global because the engine creates the Ads components, so a test has no object of its own to read
// from. SetUp empties it.
std::vector<std::string> g_received;  // "Op(arg)" in delivery order

// Receives what the native part sends to the game's bridge.
class Ads : public Component {
public:
    void SetVideoTrue(std::string a) { g_received.push_back("SetVideoTrue(" + a + ")"); }
    void VideoEndedGood(std::string a) { g_received.push_back("VideoEndedGood(" + a + ")"); }
    void NoExitPanelAd(std::string a) { g_received.push_back("NoExitPanelAd(" + a + ")"); }
    // Answers an answer: posts another message while the inbox is delivering.
    void Echo(std::string a) {
        g_received.push_back("Echo(" + a + ")");
        engine().services().get<NativeInbox>()->post({"Ads", "SetVideoTrue", "from-echo"});
    }
    // Operations of other argument types, as a native message reaches them.
    void Flag(bool v) { g_received.push_back(std::string("Flag(") + (v ? "true" : "false") + ")"); }
    void Count(int v) { g_received.push_back("Count(" + std::to_string(v) + ")"); }
    void Level(float v) { g_received.push_back("Level(" + std::to_string(v) + ")"); }
    static void Register(ClassBuilder<Ads>& b) {
        b.op("Flag", &Ads::Flag);
        b.op("Count", &Ads::Count);
        b.op("Level", &Ads::Level);
        b.op("SetVideoTrue", &Ads::SetVideoTrue);
        b.op("VideoEndedGood", &Ads::VideoEndedGood);
        b.op("NoExitPanelAd", &Ads::NoExitPanelAd);
        b.op("Echo", &Ads::Echo);
    }
};
ZUZU_REGISTER_COMPONENT(Ads)

class World : public ::testing::Test {
protected:
    void SetUp() override {
        statics::resetAll();
        g_received.clear();
        dir = std::filesystem::temp_directory_path() /
              ("zuzu-native-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = Store::open(dir);
        clock.set(Ticks::fromCivil(2026, 3, 5, 10, 0, 0), 0);
        registerUiComponents();
        engine = std::make_unique<Engine>(EngineConfig{dir, dir, 1}, *store, clock);
        // Collects log messages from here on; those from building the engine are not in logged.
        // The sink captures this, so TearDown must put the old one back before the fixture goes.
        previousSink = log::setSink([this](LogLevel, std::string_view m) { logged.emplace_back(m); });
    }
    void TearDown() override {
        log::setSink(previousSink);
        engine.reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }
    void addReceiver() { engine->scenes().persistentScene().CreateObject("Bridge")->AddComponent("Ads"); }
    void frames(int n) {
        // Steps of 1/60 s: 60 frames are one second for whatever counts the engine's time.
        for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
    }
    // Both texts must be in the same message. An omitted b is empty and is found in every string,
    // so only a counts then.
    bool loggedContaining(std::string_view a, std::string_view b = {}) const {
        for (auto& l : logged)
            if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
        return false;
    }

    std::filesystem::path dir;
    std::unique_ptr<Store> store;
    SettableClock clock;
    std::unique_ptr<Engine> engine;
    std::vector<std::string> logged;
    log::Sink previousSink;
};

// Posting only queues. The first two messages arrive in the next frame, and what Echo posts during
// that delivery waits for the one after, so messages that answer each other cannot keep one frame
// busy for ever. a, b and from-echo make the count of 3.
TEST_F(World, InboxDeliversOnTheNextFrameInOrderAndAnswersToAnswersWait) {
    NativeInbox& inbox = installNativeInbox(*engine);
    addReceiver();
    frames(1);
    inbox.post({"Ads", "SetVideoTrue", "a"});
    inbox.post({"Ads", "Echo", "b"});
    EXPECT_TRUE(g_received.empty()) << "nothing is delivered inside the call that posted";
    frames(1);
    EXPECT_EQ(g_received, (std::vector<std::string>{"SetVideoTrue(a)", "Echo(b)"}));
    frames(1);
    EXPECT_EQ(g_received.back(), "SetVideoTrue(from-echo)");
    EXPECT_EQ(inbox.deliveredCount(), 3);
}

// Three ways to fail: a class with no live instance, an unknown class, an unknown operation. A
// plain post gets one try, so each is logged and counted as dropped, and none comes back once a
// receiver exists.
TEST_F(World, InboxLogsWhatItCannotDeliverAndGoesOn) {
    NativeInbox& inbox = installNativeInbox(*engine);
    inbox.post({"Ads", "SetVideoTrue", "nobody-home"});  // no live instance yet
    inbox.post({"NoSuchClass", "Op", "x"});
    // There is no Ads instance here either, yet the log speaks of the operation: its name is
    // checked before a receiver is looked for.
    inbox.post({"Ads", "NoSuchOp", "y"});
    frames(1);
    EXPECT_EQ(inbox.droppedCount(), 3);
    EXPECT_TRUE(loggedContaining("Ads.SetVideoTrue(\"nobody-home\")", "no Ads in any loaded scene"));
    EXPECT_TRUE(loggedContaining("NoSuchClass.Op(\"x\")", "no component class"));
    EXPECT_TRUE(loggedContaining("Ads.NoSuchOp(\"y\")", "no operation"));
    addReceiver();
    inbox.post({"Ads", "SetVideoTrue", "later"});
    frames(2);
    EXPECT_EQ(g_received, (std::vector<std::string>{"SetVideoTrue(later)"}));
}

// The native part sends text: an operation that takes a bool, an int or a float gets the text
// read as one, and text that is none is refused with a warning naming the message.
TEST_F(World, InboxReadsTextAsTheOperationsTypeAndRefusesWhatIsNot) {
    NativeInbox& inbox = installNativeInbox(*engine);
    addReceiver();
    frames(1);
    const char* good[][3] = {{"Flag", "true", "Flag(true)"},
                             {"Flag", " False ", "Flag(false)"},
                             {"Count", "42", "Count(42)"},
                             {"Count", "-7", "Count(-7)"},
                             {"Level", "0.5", "Level(0.500000)"}};
    const char* bad[][3] = {{"Flag", "maybe", "true or false"},
                            {"Flag", "1", "true or false"},
                            {"Flag", "", "true or false"},
                            {"Count", "4.5", "a whole number"},
                            {"Count", "99999999999", "a whole number"},
                            {"Count", "ten", "a whole number"},
                            {"Level", "nan", "a number"},
                            {"Level", "1e99", "a number"}};
    for (auto& m : good) inbox.post({"Ads", m[0], m[1]});
    for (auto& m : bad) inbox.post({"Ads", m[0], m[1]});
    frames(1);
    std::vector<std::string> want;
    for (auto& m : good) want.push_back(m[2]);
    EXPECT_EQ(g_received, want);
    EXPECT_EQ(inbox.droppedCount(), static_cast<int>(std::size(bad)));
    for (auto& m : bad) {
        const std::string message = std::string("Ads.") + m[0] + "(\"" + m[1] + "\")";
        EXPECT_TRUE(loggedContaining(message, std::string("takes ") + m[2] + "; refused")) << message;
    }
}

// Unlike a plain post, a held one stays in the queue, frame after frame, until an instance of its
// class exists. The later message is posted behind it, so both arrive in one frame with the held
// one first.
TEST_F(World, AHeldMessageWaitsForItsReceiverAndKeepsItsPlace) {
    NativeInbox& inbox = installNativeInbox(*engine);
    inbox.postHeldForReceiver({"Ads", "SetVideoTrue", "held"});
    frames(3);
    EXPECT_TRUE(g_received.empty());
    EXPECT_EQ(inbox.droppedCount(), 0) << "held, not dropped";
    EXPECT_EQ(inbox.pendingCount(), 1u);
    addReceiver();
    inbox.post({"Ads", "SetVideoTrue", "later"});
    frames(1);
    EXPECT_EQ(g_received, (std::vector<std::string>{"SetVideoTrue(held)", "SetVideoTrue(later)"}));
    frames(2);
    EXPECT_EQ(g_received.size(), 2u) << "delivered once";
    EXPECT_EQ(inbox.pendingCount(), 0u);
}

// The script ties a method name to a message: calling the method posts it to the inbox, while
// failOn makes the call throw. The call is recorded before it throws, so count sees the failing
// one too.
TEST_F(World, RecordingTransportAnswersAndFailsAsScripted) {
    RecordingTransport& t = installRecordingNative(*engine);
    EXPECT_EQ(engine->services().get<NativeTransport>(), &t);
    addReceiver();
    // With no fourth argument the answer carries the call's own argument, here Gift. The next line
    // gives a fixed text, so "ignored" is not passed on.
    t.answer("ShowVideo", "Ads", "VideoEndedGood");
    t.answer("HaveWW", "Ads", "SetVideoTrue", "");
    t.failOn("Rate");
    t.call("ShowVideo", {"Gift"});
    t.call("HaveWW", {"ignored"});
    EXPECT_THROW(t.call("Rate", {}), NativeCallFailed);
    frames(2);
    EXPECT_EQ(g_received, (std::vector<std::string>{"VideoEndedGood(Gift)", "SetVideoTrue()"}));
    EXPECT_EQ(t.count("Rate"), 1) << "a failing call is still recorded";
    ASSERT_NE(t.last("HaveWW"), nullptr);
    EXPECT_EQ(t.last("HaveWW")->args, std::vector<std::string>{"ignored"});
}

// A setting of yes or no answers alike each time; a number N makes every Nth ask ready, so 3 is
// ready on asks 3 and 6. A setting that is refused acts as if none was given.
TEST_F(World, StandInAnswersHaveVideoAsTheSettingSays) {
    struct Case {
        std::optional<std::string> setting;
        std::vector<bool> ready;  // per ask
    } cases[] = {
        {std::nullopt, {true, true, true}},
        {"yes", {true, true, true}},
        {"no", {false, false, false}},
        {"3", {false, false, true, false, false, true}},
        {"1", {true, true}},
        {"0", {true, true}},      // refused, default
        {"maybe", {true, true}},  // refused, default
    };
    installNativeInbox(*engine);
    addReceiver();
    frames(1);
    for (auto& c : cases) {
        // Built directly on the installed inbox, a new one for each case, so the count of asks
        // starts again from the first.
        DesktopNativeStandIn standIn(*engine, *engine->services().get<NativeInbox>(),
                                     answered(DesktopStandInSettings::parse(c.setting, std::nullopt)));
        for (size_t i = 0; i < c.ready.size(); ++i) {
            g_received.clear();
            standIn.call("HaveWW", {""});
            frames(1);
            EXPECT_EQ(g_received.size(), c.ready[i] ? 1u : 0u) << c.setting.value_or("(none)") << " ask " << i + 1;
        }
        EXPECT_EQ(standIn.count("HaveWW"), static_cast<int>(c.ready.size()));
    }
    EXPECT_TRUE(loggedContaining("video-ready", "\"maybe\""));
}

// Plays a half-second video three ways: to its end, closed early, and replaced by another request.
// Only the finished one and the replacement report, each with the argument of its own ShowVideo
// call.
TEST_F(World, StandInVideoRewardsOnlyWhenWatchedToTheEnd) {
    auto settings = answered(DesktopStandInSettings::parse(std::nullopt, std::string("0.5")));
    DesktopNativeStandIn& standIn = installDesktopNative(*engine, settings);
    addReceiver();
    frames(1);
    standIn.call("ShowVideo", {"Gift"});
    NativeVideoOverlay* overlay = NativeVideoOverlay::current(*engine);
    ASSERT_NE(overlay, nullptr);
    GameObject* countdown = engine->FindObject("DontDestroyOnLoad:NativeVideo/Countdown");
    ASSERT_NE(countdown, nullptr);
    ASSERT_NE(countdown->components().back()->textValue(), nullptr);
    // Half a second left is shown rounded up, so the countdown reads 1 and not 0.
    EXPECT_EQ(*countdown->components().back()->textValue(), "1");
    ASSERT_NE(engine->FindObject("DontDestroyOnLoad:NativeVideo/Close"), nullptr);
    frames(25);  // 0.42 s
    EXPECT_TRUE(g_received.empty());
    // 35 frames in all, 0.58 s, which is past the 0.5 s of the video.
    frames(10);
    EXPECT_EQ(g_received, (std::vector<std::string>{"VideoEndedGood(Gift)"}));
    EXPECT_EQ(engine->FindObject("DontDestroyOnLoad:NativeVideo"), nullptr) << "the overlay goes when it ends";

    // Closed early: nothing, ever.
    g_received.clear();
    standIn.call("ShowVideo", {"MakeUp"});
    frames(5);
    GameObject* close = engine->FindObject("DontDestroyOnLoad:NativeVideo/Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<NativeVideoCloseButton>()->OnTouchUpAsButton(Touch{});
    frames(120);
    EXPECT_TRUE(g_received.empty());
    EXPECT_EQ(NativeVideoOverlay::current(*engine), nullptr);

    // A second request replaces the first, which then reports nothing.
    standIn.call("ShowVideo", {"first"});
    frames(2);
    standIn.call("ShowVideo", {"second"});
    // Long enough for both videos to have run out, so a single message proves that the first was
    // dropped.
    frames(60);
    EXPECT_EQ(g_received, (std::vector<std::string>{"VideoEndedGood(second)"}));
}

TEST_F(World, StandInVideoCountsRealTimeWhileTheGameIsPaused) {
    DesktopNativeStandIn& standIn =
        installDesktopNative(*engine, answered(DesktopStandInSettings::parse(std::nullopt, "1")));
    addReceiver();
    frames(1);
    engine->time().timeScale = 0;
    standIn.call("ShowVideo", {"FoodGame"});
    frames(70);
    EXPECT_EQ(g_received, (std::vector<std::string>{"VideoEndedGood(FoodGame)"}));
}

// The file is read while the engine is still alive, so each event must have reached it by the time
// its call returns. The parser throws on a line that is not a whole JSON value, which fails the
// test.
TEST_F(World, StandInWritesAnalyticsAsJsonLines) {
    DesktopNativeStandIn& standIn = installDesktopNative(*engine, answered({}));
    standIn.call("FlurryCall", {"VideoEnded : Gift"});
    standIn.call("FlurryCall2", {"LevelReached : ***7"});
    standIn.call("ShowInterstitial", {});  // not an analytics event
    std::ifstream in(dir / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["method"], "FlurryCall");
    EXPECT_EQ(lines[0]["args"], nlohmann::json::array({"VideoEnded : Gift"}));
    EXPECT_EQ(lines[0]["time"], "2026-03-05T10:00:00");
    EXPECT_EQ(lines[1]["method"], "FlurryCall2");
    EXPECT_EQ(lines[1]["args"], nlohmann::json::array({"LevelReached : ***7"}));
    EXPECT_EQ(standIn.count("ShowInterstitial"), 1);
}

// A folder cannot be opened as a file for writing, so all three writes fail whatever the user's
// rights are. The failure is logged once, and the calls are still recorded.
TEST_F(World, StandInAnalyticsWriteFailureIsLoggedOnce) {
    DesktopNativeStandIn& standIn = installDesktopNative(*engine, answered({}));
    std::filesystem::create_directories(standIn.analyticsPath());  // a folder where the file should be
    for (int i = 0; i < 3; ++i) standIn.call("FlurryCall", {"e"});
    int lines = 0;
    for (auto& l : logged) lines += l.find("analytics.jsonl") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(standIn.count("FlurryCall"), 3);
}

TEST_F(World, StandInExitPanelMoveToBackLinksAndMicrophone) {
    DesktopStandInSettings s;
    s.rateUrl = "https://example.org/zuzu";
    s.moreGamesUrl = "file:///etc/passwd";
    DesktopNativeStandIn& standIn = installDesktopNative(*engine, answered(s));
    addReceiver();
    frames(1);
    std::vector<std::string> opened;
    standIn.urlOpener = [&](std::string_view u) {
        opened.emplace_back(u);
        return true;
    };
    standIn.call("Rate", {});
    standIn.call("MoreGames", {});
    standIn.call("ShowExitPanel", {});
    frames(1);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/zuzu"});
    EXPECT_TRUE(loggedContaining("MoreGames", "refused"));
    EXPECT_EQ(g_received, std::vector<std::string>{"NoExitPanelAd()"});

    // The permission answer is held for its receiver, which is not loaded here: kept, not dropped.
    NativeInbox& inbox = *engine->services().get<NativeInbox>();
    const int dropped = inbox.droppedCount();
    standIn.answerMicrophonePermission(true);
    frames(3);
    EXPECT_EQ(inbox.droppedCount(), dropped);
    EXPECT_EQ(inbox.pendingCount(), 1u);

    // Going to the back is quitting on a desktop: the quit callbacks run once.
    EXPECT_FALSE(engine->quitRequested());
    standIn.call("moveToBack", {""});
    EXPECT_TRUE(engine->quitRequested());
    standIn.call("moveToBack", {""});
    EXPECT_EQ(standIn.count("moveToBack"), 2);
}

TEST(UrlOpener, OnlyWebAndStoreLinksWithoutSpacesOrControls) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {
        {"https://example.org/a?b=c", true},
        {"HTTP://example.org", true},
        {"market://details?id=x.y", true},
        {"https://", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://a.org/x; rm -rf ~", false},
        {"https://a.org/\nx", false},
        {"", false},
        {"ftp://a.org", false},
    };
    for (auto& c : cases) EXPECT_EQ(isOpenableUrl(c.url), c.ok) << c.url;
    EXPECT_FALSE(openUrl("file:///etc/passwd"));
}

// A refused value falls back to 3 s, the same as no value. Being a number is not enough: 1e9 is
// too long, 0 and -2 are no length, and 2s has text after its number.
TEST(StandInSettings, VideoSecondsAcceptsOnlyASaneLength) {
    EXPECT_FLOAT_EQ(DesktopStandInSettings::parse(std::nullopt, std::nullopt).videoSeconds, 3);
    EXPECT_FLOAT_EQ(DesktopStandInSettings::parse(std::nullopt, "1.5").videoSeconds, 1.5f);
    for (const char* bad : {"0", "-2", "abc", "1e9", "", "2s"})
        EXPECT_FLOAT_EQ(DesktopStandInSettings::parse(std::nullopt, std::string(bad)).videoSeconds, 3) << bad;
}

}  // namespace

namespace {

int g_taps = 0;   // taps that reached the game's button
int g_backs = 0;  // back keys the game's screen saw

class GameButton : public Component {
public:
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const Touch&) override { ++g_taps; }
    void Update() override {
        if (engine().input().backPressed()) ++g_backs;
    }
    static void Register(ClassBuilder<GameButton>&) {}
};
ZUZU_REGISTER_COMPONENT(GameButton)

}  // namespace

// The video is the input's modal layer while it plays: a tap on a game button under it (on the
// game's highest canvas) and the back key reach the video alone; the back key closes it early,
// with no answer and a notice; once the video has gone the game's button answers again.
TEST_F(World, StandInVideoTakesEveryTouchAndTheBackKeyWhileItPlays) {
    g_taps = g_backs = 0;
    DesktopNativeStandIn& standIn =
        installDesktopNative(*engine, answered(DesktopStandInSettings::parse(std::nullopt, std::string("2"))));
    addReceiver();
    Scene& scene = engine->scenes().persistentScene();
    GameObject* canvas = scene.CreateObject("GameCanvas");
    canvas->AddComponent("Canvas");
    canvas->GetComponent<Canvas>()->sortingOrder = 50;
    GameObject* button = scene.CreateObject("Button");
    button->SetParent(canvas);
    button->transform.position = {540, 960, 0};
    button->AddComponent("UIRect");
    button->AddComponent("Image");
    button->AddComponent("GameButton");
    auto tapAt = [&](Vec2 p) {
        engine->input().queuePointer({PointerEvent::Kind::Down, 0, p});
        frames(1);
        engine->input().queuePointer({PointerEvent::Kind::Up, 0, p});
        frames(1);
    };
    frames(1);
    tapAt({540, 960});
    ASSERT_EQ(g_taps, 1) << "the button answers with no video over it";

    standIn.call("ShowVideo", {"Gift"});
    frames(1);
    ASSERT_NE(NativeVideoOverlay::current(*engine), nullptr);
    tapAt({540, 960});
    tapAt({-50, 960});  // in the letterbox's bar too
    EXPECT_EQ(g_taps, 1) << "a touch under the video reaches nothing of the game";
    engine->input().queueBack();
    frames(1);
    EXPECT_EQ(g_backs, 0) << "the back key is the video's";
    EXPECT_EQ(NativeVideoOverlay::current(*engine), nullptr) << "the back key closes the video early";
    GameObject* notice = engine->FindObject("DontDestroyOnLoad:NativeVideo/Notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy()) << "the early close says so";
    tapAt({540, 960});
    EXPECT_EQ(g_taps, 2) << "the notice takes no touches";
    frames(static_cast<int>(NativeVideoOverlay::kNoticeSeconds * 60) + 5);
    EXPECT_EQ(engine->FindObject("DontDestroyOnLoad:NativeVideo"), nullptr);
    engine->input().queueBack();
    frames(1);
    EXPECT_EQ(g_backs, 1);
    EXPECT_TRUE(g_received.empty()) << "closed early, nothing is answered";
}
