// zuzu_art_icon ART_FOLDER SPRITE OUT_FOLDER [SIZE...]: draws one sprite of the game's art as
// the desktop's icons, OUT_FOLDER/hicolor/NxN/apps/zuzu.png for each size and
// OUT_FOLDER/hicolor/scalable/apps/zuzu.svg. Exit status 0 written, 1 a file could not be
// written, 2 a wrong command line or a sprite that is not there.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/VectorArtLibrary.h"
#include "tools/art_icon/SpriteIcon.h"

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: zuzu_art_icon ART_FOLDER SPRITE OUT_FOLDER [SIZE...]\n");
        return 2;
    }
    std::vector<int> sizes;
    for (int i = 4; i < argc; ++i) {
        const int s = std::atoi(argv[i]);
        if (s < 8 || s > 4096) {
            std::fprintf(stderr, "zuzu_art_icon: a size is 8..4096 pixels, not %s\n", argv[i]);
            return 2;
        }
        sizes.push_back(s);
    }
    if (sizes.empty()) sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    engine::VectorArtLibrary art;
    art.loadFolder(argv[1]);
    const engine::VectorSprite* sprite = art.contains(argv[2]) ? art.find(argv[2]) : nullptr;
    if (!sprite) {
        std::fprintf(stderr, "zuzu_art_icon: no sprite %s in %s\n", argv[2], argv[1]);
        return 2;
    }
    const std::filesystem::path out = std::filesystem::path(argv[3]) / "hicolor";
    int status = 0;
    for (int s : sizes) {
        const std::string dim = std::to_string(s) + "x" + std::to_string(s);
        std::filesystem::create_directories(out / dim / "apps");
        if (!engine::savePng(tools::rasteriseSprite(*sprite, s), (out / dim / "apps" / "zuzu.png").string()))
            status = 1;
    }
    std::filesystem::create_directories(out / "scalable" / "apps");
    std::ofstream svg(out / "scalable" / "apps" / "zuzu.svg", std::ios::binary);
    svg << tools::spriteSvg(*sprite, 512);
    if (!svg) status = 1;
    return status;
}
