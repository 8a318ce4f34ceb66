// The names game code calls by name hold against the registry: every row of kOutsideTheHouse is a
// part still missing, and every owner of a video reward is registered with the arguments the
// bridge passes or is on that list. A rename or a typo on either side fails here; and no game
// file reaches another part by name around the table.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/native/CallByName.h"
#include "engine/scene/Registry.h"
#include "game/services/Ads.h"
#include "game/services/CallsByName.h"
#include "tests/support/SourceFiles.h"
#include "tests/support/TestGame.h"

namespace {

std::string qualified(std::string_view cls, std::string_view op) { return std::string(cls) + "." + std::string(op); }

bool registered(std::string_view cls, std::string_view op) { return engine::hasOperation(cls, op); }

// The (class, operation) rows of the video rewards, and how many arguments the bridge passes.
struct RewardCall {
    std::string_view cls, op;
    size_t args;
};
std::vector<RewardCall> rewardCalls() {
    std::vector<RewardCall> out;
    for (const Ads::VideoReward& r : Ads::rewardTable()) {
        if (r.step == Ads::RewardStep::CallOwner) out.push_back({r.owner, r.operation, r.passTrue ? 1u : 0u});
        if (r.step == Ads::RewardStep::RandomFood) out.push_back({r.owner, r.operation, 1});
    }
    return out;
}

// Every "Class.Op" that a game source passes to callByName.
std::set<std::string> namesCalledInSources() {
    static const std::regex call(R"re(callByName\(\s*"(\w+\.\w+)")re");
    std::set<std::string> out;
    sources::forEachLine("game", [&](const std::string&, int, const std::string& line) {
        for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it) out.insert((*it)[1]);
    });
    return out;
}

}  // namespace

TEST(CallsByName, EveryVideoRewardOwnerIsRegisteredOrListedAsOutside) {
    for (const RewardCall& r : rewardCalls()) {
        SCOPED_TRACE("video reward owner " + qualified(r.cls, r.op));
        if (outsideTheHouse(r.cls, r.op)) continue;
        const engine::OpInfo* op = engine::Registry::global().findOp(r.cls, r.op);
        ASSERT_NE(op, nullptr) << "no such registered operation: a rename or a typo, or a screen outside this build "
                                  "(then list it in kOutsideTheHouse)";
        EXPECT_EQ(op->args.size(), r.args) << "the bridge passes " << r.args << " argument(s) to " << op->signature();
    }
}

TEST(CallsByName, TheOutsideListHoldsOnlyWhatIsMissing) {
    for (const OpName& n : kOutsideTheHouse) {
        SCOPED_TRACE(qualified(n.cls, n.op));
        if (n.reach == Reach::Class) {
            EXPECT_EQ(engine::Registry::global().find(n.cls), nullptr)
                << "the class is in the build now: take its rows off kOutsideTheHouse (or, if it lacks this "
                   "operation, the name was changed on one side)";
        }
        EXPECT_FALSE(registered(n.cls, n.op)) << "it is in the build now: take it off kOutsideTheHouse";
        if (n.reach == Reach::Operation) {
            EXPECT_NE(engine::Registry::global().find(n.cls), nullptr) << "the class is not registered: a typo?";
        }
    }
}

TEST(CallsByName, EveryListedNameIsCalled) {
    const std::set<std::string> called = namesCalledInSources();
    ASSERT_FALSE(called.empty() && rewardCalls().empty()) << "no callByName found in the game's sources";
    for (const OpName& n : kOutsideTheHouse) {
        bool isCalled = called.count(qualified(n.cls, n.op)) > 0;
        for (const RewardCall& r : rewardCalls()) isCalled = isCalled || (r.cls == n.cls && r.op == n.op);
        EXPECT_TRUE(isCalled) << qualified(n.cls, n.op) << ": nothing calls it by name; take it off kOutsideTheHouse";
    }
}

TEST(CallsByName, AMissingNameOnTheListIsLoggedOnceAndAnyOtherMissEveryTime) {
    TestGame game;
    std::vector<std::string> lines;
    auto old = engine::log::setSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    auto count = [&](std::string_view text) {
        int n = 0;
        for (auto& l : lines) n += l.find(text) != std::string::npos;
        return n;
    };
    callByName("DajPare.Odgledano", {}, "test");
    callByName("MainMenu.Odgledano", {}, "test");
    callByName("MainMenu.Odgledano", {}, "test");
    EXPECT_EQ(count("not in this build"), 1);
    EXPECT_EQ(count("MainMenu.Odgledano"), 1) << "the one line lists every missing name";
    // A name off the list that is not there is a breakage, reported at each call.
    const engine::Value none[] = {engine::Value(1)};
    callByName("MakeUpManger", "OnEnableEvent", std::span<const engine::Value>(none, 0), "test");
    callByName("MakeUpManger", "OnEnableEvent", std::span<const engine::Value>(none, 0), "test");
    EXPECT_EQ(count("no component class \"MakeUpManger\""), 2);
    // A fresh process logs the list again, once.
    game.host->kill();
    game.host->boot();
    lines.clear();
    callByName("MainMenu.Odgledano", {}, "test");
    callByName("MainMenu.Odgledano", {}, "test");
    EXPECT_EQ(count("not in this build"), 1);
    engine::log::setSink(old);
}

// Only the checked helper (game/services/CallsByName.cpp) calls by name: any other call of the
// engine's by-name entry points from game code would bypass the table and its test.
TEST(CallsByName, NoGameFileCallsByNameAroundTheTable) {
    static const std::regex byName(
        R"(callFirstInstance\s*\(|callOperation\s*\(|invokeOperation\s*\(|Registry::global\(\)|FirstInstance\s*\(\s*"|GetComponentByClass\s*\(|readFlagByName)");
    std::string found;
    const int files = sources::forEachLine("game", [&](const std::string& file, int n, const std::string& line) {
        if (file != "game/services/CallsByName.cpp" && std::regex_search(line, byName))
            found += file + ":" + std::to_string(n) + ": " + line + "\n";
    });
    EXPECT_GT(files, 20) << "the game's sources were not found under " << sources::kRoot;
    EXPECT_TRUE(found.empty())
        << "calls by name outside game/services/CallsByName.h (list the name in kOutsideTheHouse and call "
           "callByName, or call the class directly):\n"
        << found;
}
