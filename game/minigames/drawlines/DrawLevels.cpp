#include "game/minigames/drawlines/DrawLevels.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace drawlevels {

int sizeOf(int level) { return 3 + level / kPerSize; }

int colourOfDot(const std::string& dot) {
    if (dot == "DotBlue") return 0;
    if (dot == "DotGreen" || dot == "DotLBlue") return 1;  // the light blue dot draws as green
    if (dot == "DotRed") return 2;
    if (dot == "DotOrange") return 3;
    if (dot == "DotWhite") return 4;
    return -1;
}

std::vector<DrawLevel> load(const std::filesystem::path& file) {
    std::vector<DrawLevel> levels;
    std::ifstream in(file);
    if (!in) {
        engine::log::warn("draw-lines levels: cannot read ", file.string());
        return levels;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false, true);
    if (!j.is_object() || !j.contains("levels") || !j["levels"].is_array()) {
        engine::log::warn("draw-lines levels: ", file.string(), " holds no list of levels");
        return levels;
    }
    int index = 0;
    for (const auto& l : j["levels"]) {
        const int at = index++;
        // A level keeps its place whatever it holds: the board finds its grid by the number.
        DrawLevel level;
        level.size = std::clamp(sizeOf(at), kSmallestGrid, kLargestGrid);
        const auto number = [&](const char* name, int def) -> long long {
            const auto it = l.find(name);
            if (it == l.end()) return def;
            return it->is_number_integer() ? it->get<long long>() : 0;
        };
        const long long size = l.is_object() ? number("size", 3) : 0;
        const long long timer = l.is_object() ? number("timer", 30) : 0;
        if (size < kSmallestGrid || size > kLargestGrid || timer <= 0 || timer > kLongestTimer) {
            engine::log::warn("draw-lines levels: level ", at,
                              " is not an object with a grid the board has and "
                              "its seconds; it shows no dots");
            levels.push_back(std::move(level));
            continue;
        }
        level.size = static_cast<int>(size);
        level.timer = static_cast<int>(timer);
        const long long cells = size * size;
        const auto dots = l.find("dots");
        if (dots != l.end() && dots->is_array())
            for (const auto& d : *dots) {
                const auto cell = [&](size_t i) {
                    return d[i].is_number_integer() && d[i].get<long long>() >= 1 && d[i].get<long long>() <= cells;
                };
                if (!(d.is_array() && d.size() == 3 && d[0].is_string() && colourOfDot(d[0].get<std::string>()) >= 0 &&
                      cell(1) && cell(2))) {
                    engine::log::warn("draw-lines levels: level ", at,
                                      " has a pair of dots that is not a known "
                                      "colour on two of its cells; dropped");
                    continue;
                }
                level.dots.push_back({d[0].get<std::string>(), d[1].get<int>(), d[2].get<int>()});
            }
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace drawlevels
