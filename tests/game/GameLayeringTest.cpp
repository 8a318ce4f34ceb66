// The game's folders are layers, as the engine's modules are: a game file includes headers of
// its own folder, of the folders its module links in CMakeLists.txt (directly or through them)
// and of the engine; never of a folder above it, and never of app/. The module graph is read
// from CMakeLists.txt's zuzu_game_module lines, so the build and the rule cannot drift apart,
// and an include that reaches up fails here with the file and line named. Apart from what
// CMake declares, the includes themselves must form no circle between folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/GameLayering.h"
#include "tests/support/SourceFiles.h"

namespace fs = std::filesystem;
using layering::Graph;

namespace {

struct Include {
    std::string file;  // relative to the root
    int line;
    std::string fromModule, toModule, header;
};

std::vector<Include> gameIncludes() {
    std::vector<Include> out;
    static const std::regex include(R"re(^\s*#\s*include\s*"((game|app)/([\w/]+)/[^/"]+)")re");
    sources::forEachLine("game", [&](const std::string& file, int n, const std::string& line) {
        std::smatch m;
        if (!std::regex_search(line, m, include)) return;
        const std::string from = layering::moduleOfPath(file);
        const std::string to = m[2] == "app" ? std::string("app") : layering::moduleOfPath(m[1]);
        if (from != to) out.push_back({file, n, from, to, m[1]});
    });
    return out;
}

}  // namespace

TEST(GameLayering, TheModulesOfCMakeFormLayers) {
    const Graph graph = layering::gameModules(sources::readFile(sources::kRoot / "CMakeLists.txt"));
    // The graph must have been read, or the test would pass on nothing.
    ASSERT_TRUE(graph.count("text") && graph.count("services") && graph.count("core") && graph.count("home"))
        << "no game modules found in CMakeLists.txt";
    EXPECT_TRUE(layering::reachable(graph, "home").count("services"));
    EXPECT_FALSE(layering::reachable(graph, "services").count("home")) << "the services sit beneath the house";
    EXPECT_FALSE(layering::reachable(graph, "core").count("levels")) << "the pet sits beneath the levels";
    // A mini game stands on the run frame and the services, never on the house.
    for (const auto& [module, deps] : graph)
        if (module.rfind("minigames/", 0) == 0)
            EXPECT_FALSE(layering::reachable(graph, module).count("home")) << module;
    // Every folder under game/ is a module (CMake stops the configure otherwise; the test says so too).
    for (const auto& entry : fs::directory_iterator(sources::kRoot / "game")) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        if (name == "minigames") {
            for (const auto& game : fs::directory_iterator(entry.path()))
                if (game.is_directory()) EXPECT_TRUE(graph.count("minigames/" + game.path().filename().string()));
            continue;
        }
        EXPECT_TRUE(graph.count(name)) << "game/" << name << " is not declared in CMakeLists.txt";
    }
}

TEST(GameLayering, GameIncludesRunDownTheLayersOnly) {
    const Graph graph = layering::gameModules(sources::readFile(sources::kRoot / "CMakeLists.txt"));
    const std::vector<Include> includes = gameIncludes();
    ASSERT_GT(includes.size(), 100u) << "the game's includes were not found under " << sources::kRoot;
    std::string bad;
    for (const Include& inc : includes) {
        if (inc.toModule != "app" && layering::reachable(graph, inc.fromModule).count(inc.toModule)) continue;
        bad += inc.file + ":" + std::to_string(inc.line) + ": " + inc.header + " (" + inc.fromModule +
               " does not link " + inc.toModule + ")\n";
    }
    EXPECT_TRUE(bad.empty()) << "includes that reach a game folder not linked below this one (move the class to "
                                "its feature's folder, or tell the upper class through an event):\n"
                             << bad;
}

TEST(GameLayering, NoTwoFoldersIncludeEachOtherAndNoCircle) {
    Graph actual;
    for (const Include& inc : gameIncludes()) actual[inc.fromModule].insert(inc.toModule);
    std::string pairs;
    for (const auto& [a, tos] : actual)
        for (const std::string& b : tos)
            if (a < b && actual.count(b) && actual.at(b).count(a)) pairs += "  " + a + " <-> " + b + "\n";
    EXPECT_TRUE(pairs.empty()) << "folders that include each other:\n" << pairs;
    std::string circles;
    for (const auto& [a, tos] : actual)
        for (const std::string& b : tos)
            if (b != a && layering::reachable(actual, b).count(a) && a < b)
                circles += "  " + a + " -> " + b + " -> ... -> " + a + "\n";
    EXPECT_TRUE(circles.empty()) << "circles between game folders:\n" << circles;
}
