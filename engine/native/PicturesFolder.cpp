#include "engine/native/PicturesFolder.h"

#include <cstdlib>

namespace engine {

std::filesystem::path userPicturesDir() {
    // A relative value is not a folder the desktop names; it would land beside wherever the
    // game was started from.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg == '/') return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / "Pictures";
    return {};
}

}  // namespace engine
