#include "engine/platform/WindowPlace.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

std::optional<WindowPlace> WindowPlace::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    WindowPlace p;
    std::string key;
    int seen = 0;
    long long v = 0;
    while (in >> key >> v) {
        // Out of any sane range is a damaged file, not a place.
        if (v < -100000 || v > 100000) return std::nullopt;
        int i = static_cast<int>(v);
        if (key == "x") p.x = i, seen |= 1;
        else if (key == "y") p.y = i, seen |= 2;
        else if (key == "width") p.width = i, seen |= 4;
        else if (key == "height") p.height = i, seen |= 8;
        else if (key == "fullscreen") p.fullscreen = i != 0;
    }
    if (seen != 15 || p.width < 64 || p.height < 64 || p.width > 16384 || p.height > 16384) return std::nullopt;
    return p;
}

bool WindowPlace::save(const std::filesystem::path& file) const {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path tmp = file;
    tmp += ".new";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << "x " << x << "\ny " << y << "\nwidth " << width << "\nheight " << height << "\nfullscreen "
            << (fullscreen ? 1 : 0) << "\n";
        out.flush();
        if (!out) return false;
    }
    std::filesystem::rename(tmp, file, ec);
    return !ec;
}

bool placeIsVisible(const WindowPlace& place, const int* rects, int count) {
    // The strip the player grabs to move the window: its top 40 pixels. At least 100 by 30 of
    // it on one display, or the window could not be dragged back.
    for (int i = 0; i < count; ++i) {
        const int* r = rects + 4 * i;
        int x0 = std::max(place.x, r[0]), x1 = std::min(place.x + place.width, r[0] + r[2]);
        int y0 = std::max(place.y, r[1]), y1 = std::min(place.y + 40, r[1] + r[3]);
        if (x1 - x0 >= 100 && y1 - y0 >= 30) return true;
    }
    return false;
}

}  // namespace engine
