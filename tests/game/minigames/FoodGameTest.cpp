// The food sorting game on the real scene, headless: a seeded run with the same taps scores the
// same (and another seed deals other foods), the kinds in play follow the level, and the pace
// quickens every 30 s of play down to its floor just under half a second.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "game/minigames/foodgame/FoodGameManager.h"
#include "game/minigames/foodgame/IdentifierFood.h"

namespace {

namespace fs = std::filesystem;

struct SeededGame {
    fs::path dir = fs::temp_directory_path() / ("zuzu-foodgame-" + std::to_string(std::random_device{}()));
    std::unique_ptr<engine::GameHost> host;
    std::ostringstream out;

    explicit SeededGame(uint64_t seed) {
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = dir;
        c.firstScene = "FoodGame";
        c.settableClock = true;
        c.headless = true;
        c.seed = seed;
        host = std::make_unique<engine::GameHost>(c);
        zuzu::setUpHost(*host);
    }
    ~SeededGame() {
        host.reset();
        fs::remove_all(dir);
    }
    int run(const std::string& script) {
        engine::ScriptRunner runner(*host, out);
        return runner.run(script, "foodgame-test");
    }
    FoodGameManager& game() {
        auto* m = engine::FirstInstance<FoodGameManager>(*host->engine());
        if (!m) throw std::runtime_error("no FoodGameManager");
        return *m;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host->frame();
    }
};

// A minute and a half of a player who taps the two first bags in a fixed rhythm, whatever falls:
// some taps are right, some wrong, some foods fall; no continue is taken.
std::string fixedTaps() {
    std::string s =
        "store int firstlaunchh 1\nstore int FoodGame 1\nstart FoodGame\nframes 2\n"
        "call FoodGameManager.StartGame true\n";
    for (int i = 0; i < 120; ++i) s += "frames 43\ntap Canvas/Bag" + std::to_string((i * 5 / 3) % 2) + "\n";
    return s;
}

struct Outcome {
    int score, lives, coins;
    bool gameover, running;
    std::vector<int> kinds;
};

Outcome play(uint64_t seed) {
    SeededGame g(seed);
    Outcome o{};
    // Every food made, in order: the kinds the seed dealt.
    g.run("store int firstlaunchh 1\nstore int FoodGame 1\nstart FoodGame\nframes 2\n");
    EXPECT_EQ(g.run(fixedTaps()), 0) << g.out.str();
    o.score = FoodGameManager::CounterScore;
    o.lives = FoodGameManager::Lifes;
    o.coins = FoodGameManager::runState.Coins;
    o.gameover = FoodGameManager::runState.Gameover;
    o.running = FoodGameManager::runState.StartGameClick;
    return o;
}

std::vector<int> dealtKinds(uint64_t seed, int count) {
    SeededGame g(seed);
    g.run("store int firstlaunchh 1\nstart FoodGame\nframes 2\ncall FoodGameManager.StartGame true\n");
    FoodGameManager& m = g.game();
    std::vector<int> kinds;
    engine::GameObject* last = nullptr;
    while (static_cast<int>(kinds.size()) < count) {
        if (m.item != last) {
            last = m.item;
            kinds.push_back(m.randomfood);
        }
        FoodGameManager::Lifes = 1000;  // a player who never runs out, to see the deal go on
        g.frames(1);
    }
    return kinds;
}

TEST(FoodGame, SameSeedAndTapsScoreTheSame) {
    Outcome a = play(7), b = play(7);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.lives, b.lives);
    EXPECT_EQ(a.coins, b.coins);
    EXPECT_EQ(a.gameover, b.gameover);
    EXPECT_EQ(a.running, b.running);
    // The rhythm scores some and misses some: a run that tells taps apart.
    EXPECT_GT(a.score, 0);
    EXPECT_EQ(dealtKinds(7, 40), dealtKinds(7, 40));
    EXPECT_NE(dealtKinds(7, 40), dealtKinds(8, 40));
}

TEST(FoodGame, KindsInPlayFollowTheLevel) {
    SeededGame g(3);
    g.run("store int firstlaunchh 1\nstart FoodGame\nframes 2\ncall FoodGameManager.StartGame true\n");
    FoodGameManager& m = g.game();
    m.SpawnInterval = 0.05f;
    for (int level = 0; level <= 2; ++level) {
        if (level > 0) {
            m.LevelUp(level);
            g.frames(60);  // the level break
        }
        ASSERT_EQ(FoodGameManager::Level, level);
        std::vector<int> seen(4, 0);
        engine::GameObject* last = nullptr;
        for (int f = 0; f < 1200; ++f) {
            if (m.item != last) {
                last = m.item;
                ASSERT_GE(m.randomfood, 0);
                ASSERT_LE(m.randomfood, level + 1) << "level " << level;
                ++seen[static_cast<size_t>(m.randomfood)];
            }
            FoodGameManager::Lifes = 1000;
            g.frames(1);
        }
        for (int k = 0; k <= level + 1; ++k)
            EXPECT_GT(seen[static_cast<size_t>(k)], 0) << "kind " << k << " at level " << level;
    }
}

TEST(FoodGame, PaceQuickensEveryThirtySecondsToItsFloor) {
    SeededGame g(1);
    g.run("store int firstlaunchh 1\nstart FoodGame\nframes 2\ncall FoodGameManager.StartGame true\n");
    FoodGameManager& m = g.game();
    auto playSeconds = [&](int s) {
        for (int f = 0; f < s * 60; ++f) {
            FoodGameManager::Lifes = 1000;
            g.frames(1);
        }
    };
    playSeconds(29);
    EXPECT_FLOAT_EQ(m.SpawnInterval, 2.0f);
    playSeconds(2);
    EXPECT_NEAR(m.SpawnInterval, 1.9f, 1e-5);
    // Fifteen steps in 7.5 minutes, then no more: the floor is just under half a second.
    playSeconds(8 * 60);
    EXPECT_LT(m.SpawnInterval, 0.5f);
    EXPECT_GT(m.SpawnInterval, 0.45f);
    // A new run starts at the scene's pace again.
    m.GameOver(false);
    g.frames(2);
    EXPECT_FLOAT_EQ(m.SpawnInterval, 2.0f);
}

}  // namespace
