// The play side on the real content: the claw machine's prize draw over thousands of seeded
// plays in the real catch room, matched against its odds; the lever's lean; the walls fitted
// to the screen; the music room's loops joining in step; and a recording of the toy piano whose
// notes must sound at their equal-tempered frequencies (A4 = 440 Hz).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "app/AppSetup.h"
#include "engine/audio/WavFile.h"
#include "engine/components/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"
#include "game/playroom/CatchManager.h"
#include "game/playroom/CatchRoomKeys.h"
#include "game/playroom/MoveCatch.h"
#include "game/playroom/PrizeDraw.h"
#include "game/playroom/SoundRoomManager.h"
#include "game/playroom/WallsSetup.h"
#include "tests/support/TestGame.h"

using namespace engine;

namespace {

struct Odds {
    const char* name;
    std::array<int, 3> pieces;  // held before every draw
    double coins, empty, pet1, pet2, pet3;
};

// The draw's odds: r in 0..3 (0 empty, 1 coins, 2-3 a piece while a piece is missing, else
// coins); a piece is pet 1, 2 or 3 with 3/8, 3/8, 2/8, and a complete pet gives the empty ball.
const Odds kOdds[] = {
    {"nothing collected", {0, 0, 0}, 1 / 4.0, 1 / 4.0, 3 / 16.0, 3 / 16.0, 2 / 16.0},
    {"pet 1 complete", {4, 0, 0}, 1 / 4.0, 1 / 4.0 + 3 / 16.0, 0, 3 / 16.0, 2 / 16.0},
    {"pets 1 and 3 complete", {4, 2, 4}, 1 / 4.0, 1 / 4.0 + 5 / 16.0, 0, 3 / 16.0, 0},
    {"all complete", {4, 4, 4}, 3 / 4.0, 1 / 4.0, 0, 0, 0},
};
constexpr int kPlays = 6000;
// Five standard deviations of a share near 1/2 over kPlays draws (0.0065 each).
constexpr double kTolerance = 0.032;

TEST(CatchRoomDraw, ThousandsOfSeededPlaysInTheRealRoomMatchTheOdds) {
    TestGame game("CatchRoom");
    auto& store = game.host->store();
    store.setInt("firstlaunchh", 1);
    store.setInt(keys::kCatchRoomFirst, 1);
    store.flush();
    ASSERT_TRUE(game.host->launch(std::string("CatchRoom")));
    game.frames(5);
    ASSERT_NE(CatchManager::instance, nullptr);
    CatchManager& room = *CatchManager::instance;
    game.engine().random().seed(20270104);
    for (const Odds& o : kOdds) {
        SCOPED_TRACE(o.name);
        std::map<int, int> balls;
        long coinSum = 0;
        int coinMin = 99, coinMax = 0;
        for (int i = 0; i < kPlays; ++i) {
            for (int n = 1; n <= 3; ++n) store.setInt(keys::petPieces(n), o.pieces[n - 1]);
            const int before = CatchManager::coins;
            room.StartRandomGetBall();
            ASSERT_NE(room.item, nullptr) << "no ball came out";
            ++balls[room.count];
            if (room.count == prizedraw::Coins) {
                const int won = CatchManager::coins - before;
                EXPECT_EQ(won, CatchManager::randomcoins);
                EXPECT_EQ(store.getInt("Coins", 0), CatchManager::coins) << "a coins prize is in the store at once";
                coinSum += won;
                coinMin = std::min(coinMin, won);
                coinMax = std::max(coinMax, won);
            } else {
                EXPECT_EQ(CatchManager::coins, before);
            }
            for (int n = 1; n <= 3; ++n) {
                const int expected = o.pieces[n - 1] + (room.count == prizedraw::Pet1 + n - 1 ? 1 : 0);
                ASSERT_EQ(store.getInt(keys::petPieces(n), -1), expected) << "pet " << n;
            }
            room.OpenPanelWithDelay();  // the ball goes, as after it was opened
            room.OpenPanelWithPets(false);
            game.frames(1);
        }
        auto share = [&](int ball) { return balls[ball] / static_cast<double>(kPlays); };
        std::printf("%-22s coins %.3f empty %.3f pet1 %.3f pet2 %.3f pet3 %.3f\n", o.name, share(prizedraw::Coins),
                    share(prizedraw::Empty), share(prizedraw::Pet1), share(prizedraw::Pet2), share(prizedraw::Pet3));
        EXPECT_NEAR(share(prizedraw::Coins), o.coins, kTolerance);
        EXPECT_NEAR(share(prizedraw::Empty), o.empty, kTolerance);
        EXPECT_NEAR(share(prizedraw::Pet1), o.pet1, kTolerance);
        EXPECT_NEAR(share(prizedraw::Pet2), o.pet2, kTolerance);
        EXPECT_NEAR(share(prizedraw::Pet3), o.pet3, kTolerance);
        if (balls[prizedraw::Coins] > 100) {
            EXPECT_EQ(coinMin, 1);
            EXPECT_EQ(coinMax, prizedraw::kMaxCoins);
            EXPECT_NEAR(coinSum / static_cast<double>(balls[prizedraw::Coins]), 15.0, 0.8) << "coins are 1..29, evenly";
        }
    }
}

TEST(CatchRoomLever, LeansTowardTheFingerWithinItsTravel) {
    struct Case {
        Vec2 pointer;
        float lean;
    };
    // The lever stands at the origin; straight up is no lean, a finger to the right leans it
    // right (negative about z) and the lean never passes 30 degrees.
    const Case cases[] = {{{0, 5}, 0.f},
                          {{5, 0}, -30.f},
                          {{-5, 0}, 30.f},
                          {{1, 10}, 100.f * std::sin(std::atan2(10.f, 1.f) / 2 - 0.785398f)},
                          {{-1, 10}, 100.f * std::sin(std::atan2(10.f, -1.f) / 2 - 0.785398f)},
                          {{0, -5}, -30.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << "," << c.pointer.y);
        EXPECT_NEAR(MoveCatch::targetLean({0, 0}, c.pointer), c.lean, 1e-3);
        EXPECT_LE(std::abs(MoveCatch::targetLean({0, 0}, c.pointer)), MoveCatch::kMaxLean);
    }
}

TEST(PlayRoomWalls, FitTheScreenEdges) {
    TestGame game("PlayRoom");
    ASSERT_TRUE(game.host->launch(std::string("PlayRoom")));
    game.frames(3);
    auto* walls = FirstInstance<WallsSetup>(game.engine());
    ASSERT_NE(walls, nullptr);
    Camera* cam = walls->mainCam;
    ASSERT_NE(cam, nullptr);
    const Vec2 topLeft = cam->canvasToWorld({0, 0}),
               bottomRight = cam->canvasToWorld({Camera::kCanvasWidth, Camera::kCanvasHeight});
    auto check = [](Collider2D* c, Vec2 offset, const char* what) {
        ASSERT_NE(c, nullptr) << what;
        EXPECT_TRUE(c->attached()) << what << " is in the world";
        EXPECT_NEAR(c->offset.x, offset.x, 1e-4) << what;
        EXPECT_NEAR(c->offset.y, offset.y, 1e-4) << what;
    };
    check(walls->topWall, {0, topLeft.y - 0.3f}, "top");
    check(walls->bottomWall2, {0, bottomRight.y + 1.55f}, "bottom");
    check(walls->leftWall, {topLeft.x - 0.17f, 0}, "left");
    check(walls->leftWall2, {topLeft.x - 0.2f, 0}, "left, outer");
    check(walls->rightWall, {bottomRight.x + 0.17f, 0}, "right");
    check(walls->rightWall2, {bottomRight.x + 0.2f, 0}, "right, outer");
    EXPECT_NEAR(walls->topWall->size.y, 0.1f, 1e-6);
    EXPECT_NEAR(walls->leftWall->size.x, 1.f, 1e-6);
    // Toys dropped in the room come to rest on the floor, inside the side walls.
    game.frames(300);
    for (const char* toy : {"Toy0", "Toy3", "Toy5"}) {
        GameObject* o = game.engine().scenes().GetScene("PlayRoom")->Find(toy);
        ASSERT_NE(o, nullptr);
        const Vec2 p = o->worldPosition();
        EXPECT_GT(p.y, bottomRight.y + 1.55f) << toy;
        EXPECT_LT(p.y, bottomRight.y + 1.55f + 1.5f) << toy << " rests on the floor";
        EXPECT_GT(p.x, topLeft.x) << toy;
        EXPECT_LT(p.x, bottomRight.x) << toy;
    }
}

// The strongest frequency in [from, to) of a mono signal, by a zero-padded DFT around the
// expected note, refined by a parabola through the peak.
double peakHz(const std::vector<float>& mono, size_t from, size_t count, double lowHz, double highHz, double rate) {
    auto power = [&](double hz) {
        std::complex<double> acc = 0;
        for (size_t i = 0; i < count; ++i) {
            const double w = 0.5 - 0.5 * std::cos(2 * M_PI * i / (count - 1));  // Hann
            acc += w * mono[from + i] * std::polar(1.0, -2 * M_PI * hz * i / rate);
        }
        return std::norm(acc);
    };
    double best = lowHz, bestP = -1;
    const double step = 0.5;
    for (double hz = lowHz; hz <= highHz; hz += step) {
        const double p = power(hz);
        if (p > bestP) bestP = p, best = hz;
    }
    const double a = power(best - step), b = bestP, c = power(best + step);
    const double d = a - 2 * b + c;
    return d == 0 ? best : best + step * 0.5 * (a - c) / d;
}

TEST(SoundRoomPiano, ARecordingOfTheKeysSoundsEachNoteInTune) {
    const auto dir = std::filesystem::temp_directory_path() / ("zuzu-piano-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    const std::string wav = (dir / "piano.wav").string();
    // Keys 0..7 are C4..C5 (white), 8..12 the black keys C#4 D#4 F#4 G#4 A#4.
    const int midi[] = {60, 62, 64, 65, 67, 69, 71, 72, 61, 63, 66, 68, 70};
    constexpr int kKeys = 13;
    constexpr int kFramesPerNote = 48;  // 0.8 s a key
    {
        HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = dir / "data";
        c.firstScene = "SoundRoom";
        c.headless = true;
        c.settableClock = true;
        c.settings = {{"audio-out", wav}};
        GameHost host(c);
        zuzu::setUpHost(host);
        host.boot();
        host.store().setInt("SoundRoomFirst", 1);
        host.store().flush();
        ASSERT_TRUE(host.launch(std::string("SoundRoom")));
        for (int i = 0; i < 60; ++i) host.frame();  // 1 s of quiet
        ASSERT_NE(SoundRoomManager::instance, nullptr);
        for (int k = 0; k < kKeys; ++k) {
            SoundRoomManager::instance->ClickPianoTile(k);
            for (int i = 0; i < kFramesPerNote; ++i) host.frame();
        }
        host.quit();
    }
    auto clip = readWavFile(wav);
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(clip.has_value());
    const double rate = clip->sampleRate;
    std::vector<float> mono(clip->frames());
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = clip->samples[2 * i];
    for (int k = 0; k < kKeys; ++k) {
        const double expected = 440.0 * std::pow(2.0, (midi[k] - 69) / 12.0);
        // 0.05 s after the key, over 0.3 s: the ringing note, past its attack.
        const size_t from = static_cast<size_t>((1.0 + k * kFramesPerNote / 60.0 + 0.05) * rate);
        const size_t count = static_cast<size_t>(0.3 * rate);
        ASSERT_LE(from + count, mono.size());
        // The strongest tone within a fifth either side, so an octave or a neighbour would show.
        const double hz = peakHz(mono, from, count, expected / 1.5, expected * 1.5, rate);
        const double cents = 1200 * std::log2(hz / expected);
        std::printf("key %2d: expected %7.2f Hz, heard %7.2f Hz (%+.1f cents)\n", k, expected, hz, cents);
        EXPECT_LT(std::abs(cents), 5.0) << "key " << k;
    }
}

TEST(SoundRoomLoops, ALoopSwitchedOnJoinsThePlayingOneInStep) {
    TestGame game("SoundRoom");
    game.host->store().setInt("SoundRoomFirst", 1);
    game.host->store().flush();
    ASSERT_TRUE(game.host->launch(std::string("SoundRoom")));
    game.frames(30);
    SoundRoomManager* room = SoundRoomManager::instance;
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->AudioMix.size(), 4u);
    room->SetAudioSample(0);
    game.frames(97);  // a little over 1.6 s: the drums are mid-bar
    room->SetAudioSample(2);
    game.frames(1);
    EXPECT_EQ(room->LoopsPlaying(), 2);
    const double drums = room->AudioMix[0]->time(), chords = room->AudioMix[2]->time();
    EXPECT_GT(drums, 1.5);
    EXPECT_NEAR(chords, drums, 1.0 / 60) << "the chords came in at the drums' place";
    game.frames(200);
    EXPECT_NEAR(std::fmod(room->AudioMix[2]->time(), 4.8), std::fmod(room->AudioMix[0]->time(), 4.8), 1.0 / 60);
    room->SetAudioSample(2);
    room->SetAudioSample(0);
    game.frames(1);
    EXPECT_EQ(room->LoopsPlaying(), 0);
}

}  // namespace
