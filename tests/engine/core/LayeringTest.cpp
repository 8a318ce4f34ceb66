// Includes run down the layers only. Each engine module may include its own headers and those
// of the modules it links (directly or through them) in CMakeLists.txt; no engine file includes
// a game header. The module graph is read from CMakeLists.txt itself, so the test and the build
// cannot drift apart, and an include that reaches up fails here with the file and line named.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "tests/support/SourceFiles.h"

namespace fs = std::filesystem;

namespace {

// module folder name ("audio") -> the engine modules it links directly.
std::map<std::string, std::set<std::string>> engineModules(const std::string& cmake) {
    std::map<std::string, std::set<std::string>> out;
    static const std::regex module(R"(zuzu_module\(\s*engine_(\w+)\s+engine/(\w+)([^)]*)\))");
    static const std::regex dep(R"(zuzu_engine_(\w+))");
    for (std::sregex_iterator it(cmake.begin(), cmake.end(), module), end; it != end; ++it) {
        const std::string name = (*it)[2];
        const std::string deps = (*it)[3];
        auto& set = out[name];
        for (std::sregex_iterator d(deps.begin(), deps.end(), dep); d != end; ++d) set.insert((*d)[1]);
    }
    return out;
}

std::set<std::string> reachable(const std::map<std::string, std::set<std::string>>& graph, const std::string& from) {
    std::set<std::string> seen{from};
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        std::string m = todo.back();
        todo.pop_back();
        auto it = graph.find(m);
        if (it == graph.end()) continue;
        for (const std::string& d : it->second)
            if (seen.insert(d).second) todo.push_back(d);
    }
    return seen;
}

// Every include of an engine file that its module may not reach, as "file:line: include".
std::vector<std::string> upwardIncludes(const std::map<std::string, std::set<std::string>>& graph) {
    std::vector<std::string> bad;
    static const std::regex include(R"(^\s*#\s*include\s*"(engine|game|app)/(\w+)/?[^"]*")");
    for (const auto& [module, deps] : graph) {
        const std::set<std::string> allowed = reachable(graph, module);
        sources::forEachLine(fs::path("engine") / module, [&](const std::string& file, int n, const std::string& line) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) return;
            if (m[1] == "engine" && allowed.count(m[2])) return;
            bad.push_back(file + ":" + std::to_string(n) + ": " + line);
        });
    }
    return bad;
}

}  // namespace

TEST(Layering, EngineIncludesRunDownTheModuleGraphOnly) {
    const auto graph = engineModules(sources::readFile(sources::kRoot / "CMakeLists.txt"));
    // The graph must have been read, or the test would pass on nothing.
    ASSERT_TRUE(graph.count("core") && graph.count("audio") && graph.count("platform")) << "no engine modules found";
    EXPECT_TRUE(graph.at("audio").count("core"));
    EXPECT_FALSE(reachable(graph, "audio").count("platform"));

    std::string all;
    for (const std::string& b : upwardIncludes(graph)) all += b + "\n";
    EXPECT_TRUE(all.empty()) << "includes that reach a module not linked below this one:\n" << all;
}
