// A save may hold any 32-bit value under any key (an old version, a hand-edited file, a
// hostile one). Every int key the game reads is given each extreme, and the game is played
// over it: under UndefinedBehaviorSanitizer a signed overflow anywhere ends the test, and the
// sums the player sees stop at the ends of int instead of wrapping.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/native/CallByName.h"
#include "engine/scene/Engine.h"
#include "tests/support/TestGame.h"

namespace {
namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every key of a GetInt in the game's sources, written as a literal or as a named key of the
// key headers (game/*/*Keys.h), so a key added later is covered too.
std::set<std::string> intKeysTheGameReads() {
    std::map<std::string, std::string> named;  // constant -> key
    const std::regex constant(R"re(inline constexpr std::string_view (k\w+) = "([^"]+)")re");
    std::vector<std::string> sources;
    for (const auto& e : fs::recursive_directory_iterator(ZUZU_SOURCE_DIR "/game")) {
        if (e.path().extension() != ".cpp" && e.path().extension() != ".h") continue;
        sources.push_back(readAll(e.path()));
        const std::string& s = sources.back();
        for (auto it = std::sregex_iterator(s.begin(), s.end(), constant); it != std::sregex_iterator(); ++it)
            named[(*it)[1]] = (*it)[2];
    }
    std::set<std::string> keys;
    const std::regex getInt(R"re(GetInt\(\s*(?:"([^"]+)"|keys::(k\w+)))re");
    for (const std::string& s : sources)
        for (auto it = std::sregex_iterator(s.begin(), s.end(), getInt); it != std::sregex_iterator(); ++it) {
            if ((*it)[1].matched) keys.insert((*it)[1]);
            else if (auto n = named.find((*it)[2]); n != named.end()) keys.insert(n->second);
        }
    // Read through a table of keys rather than a literal at the call.
    for (const char* k :
         {"brojacZaReklameClocks", "brojacZaReklameCircles", "brojacZaReklameBubbles", "brojacZaReklameXOX"})
        keys.insert(k);
    return keys;
}

int call(TestGame& g, const char* cls, const char* op, std::vector<engine::Value> args = {}) {
    return static_cast<int>(engine::callFirstInstance(g.engine(), cls, op, args, "SaveExtremesTest"));
}

TEST(SaveExtremes, EveryIntKeyTheGameReadsAtEachExtremePlaysWithoutOverflow) {
    const std::set<std::string> keys = intKeysTheGameReads();
    ASSERT_GT(keys.size(), 20u) << "the key scan found too little; is the source folder there?";
    ASSERT_TRUE(keys.count("Coins") && keys.count("level") && keys.count("coins"));
    for (const int extreme : {INT_MIN, INT_MIN + 1, -1, INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(extreme);
        TestGame g("Main");
        auto& s = g.host->store();
        for (const std::string& k : keys) s.setInt(k, extreme);
        s.flush();
        ASSERT_TRUE(g.host->launch("Main"));
        g.frames(90);
        // Earning, paying and a level-up, each from the extreme.
        call(g, "CoinManager", "AdCoins", {engine::Value(INT_MAX)});
        call(g, "CoinManager", "AdCoins", {engine::Value(1)});
        call(g, "CoinManager", "RemoveCoins", {engine::Value(INT_MIN)});
        call(g, "LevelManager", "LevelUp");
        g.frames(30);
        EXPECT_GE(s.getInt("level"), extreme) << "the level wrapped around";
    }
}

TEST(SaveExtremes, TheSumsOfTheBalanceAndTheLevelStopAtTheTop) {
    TestGame g("Main");
    g.returningPlayer();
    auto& s = g.host->store();
    // The one-time fold of the older balances, both at the top.
    s.setInt("firstlaunchhcoin", 0);
    s.setInt("coins", INT_MAX);
    s.setInt("Diamant", INT_MAX);
    s.setInt("level", INT_MAX);
    s.flush();
    ASSERT_TRUE(g.host->launch("Main"));
    g.frames(60);
    EXPECT_EQ(s.getInt("Coins"), INT_MAX);
    EXPECT_EQ(call(g, "CoinManager", "AdCoins", {engine::Value(5)}), 0);
    EXPECT_EQ(s.getInt("Coins"), INT_MAX);
    EXPECT_EQ(call(g, "LevelManager", "LevelUp"), 0);
    EXPECT_EQ(s.getInt("level"), INT_MAX);
}

}  // namespace
