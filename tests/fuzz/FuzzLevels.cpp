// The draw-lines puzzle's level file (content/drawlines/levels.json) over any bytes: the
// reader must never throw or crash, and every level it keeps must be one the board can show
// (a grid size it has, seconds to play, dots of a known colour on cells of that grid).
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "game/minigames/drawlines/DrawLevels.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zuzu-fuzz-levels-" + std::to_string(getpid()) + ".json");
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    for (const DrawLevel& l : drawlevels::load(file)) {
        if (l.size < drawlevels::kSmallestGrid || l.size > drawlevels::kLargestGrid || l.timer <= 0 ||
            l.timer > drawlevels::kLongestTimer)
            std::abort();
        for (const DotPair& d : l.dots)
            if (drawlevels::colourOfDot(d.dot) < 0 || d.a < 1 || d.b < 1 || d.a > l.size * l.size ||
                d.b > l.size * l.size)
                std::abort();
    }
    return 0;
}
