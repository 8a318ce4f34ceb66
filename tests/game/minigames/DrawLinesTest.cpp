// The draw-lines puzzle: every shipped level has a solution that covers every cell (found by a
// small solver, not taken from how the levels were made), and the real scene, driven through
// the board's press, drag and release, pays a coin and unlocks the next level on a solve, and
// refuses a step that jumps past the line's end and a line that crosses another.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/minigames/drawlines/DetectionScript.h"
#include "game/minigames/drawlines/DrawLevels.h"
#include "game/minigames/drawlines/MainManagerDrawLines.h"

namespace {

namespace fs = std::filesystem;
using Path = std::vector<int>;

// Paths for every pair, in the pairs' order, that neither share a cell nor leave one empty; empty
// when there is none. A path enters no other pair's dot.
std::vector<Path> solve(const DrawLevel& level) {
    const int n = level.size, cells = n * n;
    std::vector<int> owner(static_cast<size_t>(cells + 1), -1);
    for (size_t p = 0; p < level.dots.size(); ++p) {
        owner[static_cast<size_t>(level.dots[p].a)] = static_cast<int>(p);
        owner[static_cast<size_t>(level.dots[p].b)] = static_cast<int>(p);
    }
    std::vector<bool> used(static_cast<size_t>(cells + 1), false);
    std::vector<Path> paths(level.dots.size());
    auto neighbours = [n](int c) {
        std::vector<int> out;
        const int r = (c - 1) / n, q = (c - 1) % n;
        if (r > 0) out.push_back(c - n);
        if (r < n - 1) out.push_back(c + n);
        if (q > 0) out.push_back(c - 1);
        if (q < n - 1) out.push_back(c + 1);
        return out;
    };
    std::function<bool(size_t, int)> grow = [&](size_t p, int at) -> bool {
        if (at == level.dots[p].b) {
            if (p + 1 == level.dots.size()) {
                for (int c = 1; c <= cells; ++c)
                    if (!used[static_cast<size_t>(c)]) return false;
                return true;
            }
            const int start = level.dots[p + 1].a;
            used[static_cast<size_t>(start)] = true;
            paths[p + 1] = {start};
            if (grow(p + 1, start)) return true;
            used[static_cast<size_t>(start)] = false;
            return false;
        }
        for (int next : neighbours(at)) {
            const size_t k = static_cast<size_t>(next);
            if (used[k] || (owner[k] >= 0 && owner[k] != static_cast<int>(p))) continue;
            used[k] = true;
            paths[p].push_back(next);
            if (grow(p, next)) return true;
            paths[p].pop_back();
            used[k] = false;
        }
        return false;
    };
    if (level.dots.empty()) return {};
    used[static_cast<size_t>(level.dots[0].a)] = true;
    paths[0] = {level.dots[0].a};
    return grow(0, level.dots[0].a) ? paths : std::vector<Path>{};
}

std::vector<DrawLevel> shipped() {
    return drawlevels::load(fs::path(ZUZU_SOURCE_DIR) / "content/drawlines/levels.json");
}

// A level file with mistakes in it (found by the levels fuzz target): a value of the wrong type
// made the reader throw, and a grid the board lacks or a dot off its grid was kept. Each level
// keeps its place (the board finds a level's grid by its number), a bad one with no dots.
TEST(DrawLines, ALevelFileWithMistakesKeepsEveryLevelInPlaceAndOnlyWhatTheBoardCanShow) {
    const fs::path file = fs::temp_directory_path() / ("zuzu-levels-" + std::to_string(std::random_device{}()));
    std::ofstream(file) << R"({"levels": [
        {"size": "3", "timer": 30, "dots": [["DotBlue", 1, 3]]},
        {"size": 3, "timer": 30, "dots": [["DotBlue", 1, 3], ["DotPink", 2, 4], [7, 1, 2], ["DotRed", 0, 10],
                                          ["DotGreen", 5, "6"], "DotRed"]},
        {"size": 40, "timer": 30, "dots": [["DotBlue", 1, 3]]},
        {"size": 3, "timer": -5},
        7,
        {"size": 4, "timer": 45, "dots": [["DotWhite", 16, 1]]}
    ]})";
    std::vector<DrawLevel> levels;
    ASSERT_NO_THROW(levels = drawlevels::load(file));
    fs::remove(file);
    ASSERT_EQ(levels.size(), 6u);
    for (size_t i : {0u, 2u, 3u, 4u}) EXPECT_TRUE(levels[i].dots.empty()) << i;
    ASSERT_EQ(levels[1].dots.size(), 1u) << "only the pair of a known colour on two of its cells";
    EXPECT_EQ(levels[1].dots[0].dot, "DotBlue");
    EXPECT_EQ(levels[5].size, 4);
    EXPECT_EQ(levels[5].timer, 45);
    ASSERT_EQ(levels[5].dots.size(), 1u);
    for (const DrawLevel& l : levels) {
        EXPECT_GE(l.size, drawlevels::kSmallestGrid);
        EXPECT_LE(l.size, drawlevels::kLargestGrid);
        EXPECT_GT(l.timer, 0);
    }
}

TEST(DrawLines, EveryShippedLevelIsSolvedWithEveryCellCovered) {
    const std::vector<DrawLevel> levels = shipped();
    ASSERT_EQ(static_cast<int>(levels.size()), drawlevels::kLevelCount);
    for (int i = 0; i < drawlevels::kLevelCount; ++i) {
        const DrawLevel& l = levels[static_cast<size_t>(i)];
        SCOPED_TRACE("level " + std::to_string(i));
        EXPECT_EQ(l.size, drawlevels::sizeOf(i));
        EXPECT_GT(l.timer, 0);
        std::set<int> dotCells, colours;
        for (const DotPair& d : l.dots) {
            EXPECT_GE(drawlevels::colourOfDot(d.dot), 0) << d.dot;
            EXPECT_TRUE(colours.insert(drawlevels::colourOfDot(d.dot)).second) << "two pairs of " << d.dot;
            for (int c : {d.a, d.b}) {
                EXPECT_TRUE(c >= 1 && c <= l.size * l.size) << c;
                EXPECT_TRUE(dotCells.insert(c).second) << "two dots on cell " << c;
            }
        }
        const std::vector<Path> paths = solve(l);
        ASSERT_FALSE(paths.empty()) << "no solution that covers every cell";
        size_t covered = 0;
        for (const Path& p : paths) covered += p.size();
        EXPECT_EQ(covered, static_cast<size_t>(l.size * l.size));
    }
}

TEST(DrawLines, TheSolverRefusesALevelSolvedOnlyByLeavingACellEmpty) {
    // A 3×3 line from a corner to an edge middle can join its dots, but never through all nine
    // cells (a path over all of them starts and ends on corner-or-centre cells).
    EXPECT_TRUE(solve(DrawLevel{3, 30, {{"DotBlue", 1, 2}}}).empty());
    EXPECT_FALSE(solve(DrawLevel{3, 30, {{"DotBlue", 1, 9}}}).empty());
}

struct Game {
    fs::path dir = fs::temp_directory_path() / ("zuzu-drawlines-" + std::to_string(std::random_device{}()));
    std::unique_ptr<engine::GameHost> host;
    std::ostringstream out;
    Game() {
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = dir;
        c.firstScene = "DrawLines";
        c.settableClock = true;
        c.headless = true;
        host = std::make_unique<engine::GameHost>(c);
        zuzu::setUpHost(*host);
        run("store int firstlaunchh 1\nstart DrawLines\nframes 2\n");
    }
    ~Game() {
        host.reset();
        fs::remove_all(dir);
    }
    int run(const std::string& script) {
        engine::ScriptRunner runner(*host, out);
        return runner.run(script, "drawlines-test");
    }
    DetectionScript& board() { return *DetectionScript::instance; }
    MainManagerDrawLines& game() { return *MainManagerDrawLines::instance; }
    void drag(const Path& p) {
        board().Press(p.front());
        for (size_t k = 1; k < p.size(); ++k) board().Held(p[k]);
        board().Release();
    }
};

TEST(DrawLines, SolvingLevelZeroPaysOneCoinAndContinuingUnlocksLevelOne) {
    Game g;
    ASSERT_NE(DetectionScript::instance, nullptr);
    ASSERT_NE(MainManagerDrawLines::instance, nullptr);
    engine::PlayerPrefs::SetInt("Coins", 4);
    g.game().StartPlay(1);  // locked on a fresh install
    EXPECT_FALSE(g.game().startTimer);
    g.game().StartPlay(0);
    ASSERT_TRUE(g.game().startTimer);
    const std::vector<Path> paths = solve(shipped()[0]);
    ASSERT_FALSE(paths.empty());
    for (size_t k = 0; k + 1 < paths.size(); ++k) g.drag(paths[k]);
    EXPECT_TRUE(g.game().startTimer) << "solved before every cell was covered";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coins", 0), 4);
    g.drag(paths.back());
    EXPECT_FALSE(g.game().startTimer);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Coins", 0), 5);
    EXPECT_TRUE(g.game().CompletedPanel->activeSelf());
    g.game().ContinuePlay();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("1LevelUnlocked", 0), 1);
    EXPECT_EQ(g.game().BrojLevelaSave, 1);
    EXPECT_TRUE(g.game().startTimer);
}

TEST(DrawLines, AJumpPastTheLineEndIsRefusedAndACrossingRemovesTheLine) {
    Game g;
    g.game().StartPlay(0);
    const std::vector<Path> paths = solve(shipped()[0]);
    ASSERT_GE(paths.size(), 2u);
    const Path& first = paths[0];
    ASSERT_GE(first.size(), 3u);
    // A cell two rows or columns from the dot: not a neighbour of the line's end.
    int far = 0;
    for (int c = 1; c <= 9 && !far; ++c) {
        const int dr = std::abs((c - 1) / 3 - (first[0] - 1) / 3), dc = std::abs((c - 1) % 3 - (first[0] - 1) % 3);
        if (dr > 1 || dc > 1) far = c;
    }
    ASSERT_NE(far, 0);
    g.board().Press(first[0]);
    g.board().Held(far);
    EXPECT_FALSE(g.board().UsedParts[static_cast<size_t>(far - 1)]) << "the jump was taken as a step";
    EXPECT_EQ(g.board().KlikName, std::to_string(first[0]));
    for (size_t k = 1; k < first.size(); ++k) g.board().Held(first[k]);
    g.board().Release();
    for (int c : first) EXPECT_TRUE(g.board().UsedParts[static_cast<size_t>(c - 1)]) << "cell " << c;
    // The second colour's line runs into a cell of the first: it is removed, the first stays.
    const Path& second = paths[1];
    int into = 0;
    for (int c : first) {
        const int e = second[0];
        if (std::abs((c - 1) / 3 - (e - 1) / 3) + std::abs((c - 1) % 3 - (e - 1) % 3) == 1) into = c;
    }
    if (into) {
        g.board().Press(second[0]);
        g.board().Held(into);
        g.board().Release();
        EXPECT_FALSE(g.board().UsedParts[static_cast<size_t>(second[0] - 1)]);
        for (int c : first) EXPECT_TRUE(g.board().UsedParts[static_cast<size_t>(c - 1)]);
    }
}

}  // namespace
