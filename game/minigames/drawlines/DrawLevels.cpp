#include "game/minigames/drawlines/DrawLevels.h"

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
    for (const auto& l : j["levels"]) {
        DrawLevel level;
        level.size = l.value("size", 3);
        level.timer = l.value("timer", 30);
        for (const auto& d : l.value("dots", nlohmann::json::array()))
            if (d.is_array() && d.size() == 3)
                level.dots.push_back({d[0].get<std::string>(), d[1].get<int>(), d[2].get<int>()});
        levels.push_back(std::move(level));
    }
    return levels;
}

}  // namespace drawlevels
