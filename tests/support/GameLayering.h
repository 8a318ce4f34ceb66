#pragma once
// The game's module graph as CMakeLists.txt declares it (zuzu_game_module NAME DEPS ...), for the
// layering test and the tools that draw it. A declaration whose name holds ${...} stands for
// every folder found there (the mini games under game/minigames/).
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/SourceFiles.h"

namespace layering {

using Graph = std::map<std::string, std::set<std::string>>;

// "game/home/RoomManager.cpp" -> "home"; "game/minigames/foodgame/X.h" -> "minigames/foodgame".
inline std::string moduleOfPath(const std::string& path) {
    std::string rest = path.rfind("game/", 0) == 0 ? path.substr(5) : path;
    const size_t slash = rest.find('/');
    std::string first = rest.substr(0, slash);
    if (first == "minigames" && slash != std::string::npos) {
        const size_t next = rest.find('/', slash + 1);
        if (next != std::string::npos) return first + "/" + rest.substr(slash + 1, next - slash - 1);
    }
    return first;
}

inline Graph gameModules(const std::string& cmake) {
    Graph out;
    static const std::regex module(R"(zuzu_game_module\(\s*([\w/${}]+)((?:\s+DEPS)?[^)]*)\))");
    static const std::regex word(R"([\w/]+)");
    for (std::sregex_iterator it(cmake.begin(), cmake.end(), module), end; it != end; ++it) {
        const std::string name = (*it)[1];
        if (name == "name") continue;  // the function's own definition
        std::string depsText = (*it)[2];
        std::set<std::string> deps;
        for (std::sregex_iterator d(depsText.begin(), depsText.end(), word); d != end; ++d)
            if ((*d)[0] != "DEPS") deps.insert((*d)[0]);
        const size_t var = name.find("${");
        if (var == std::string::npos) {
            out[name] = deps;
            continue;
        }
        const std::string parent = name.substr(0, var);  // "minigames/"
        const std::filesystem::path dir = sources::kRoot / "game" / parent;
        if (!std::filesystem::is_directory(dir)) continue;
        for (const auto& e : std::filesystem::directory_iterator(dir)) {
            const std::string m = parent + e.path().filename().string();
            if (e.is_directory() && !out.count(m)) out[m] = deps;
        }
    }
    return out;
}

inline std::set<std::string> reachable(const Graph& graph, const std::string& from) {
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

}  // namespace layering
