#include "engine/native/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace fs = std::filesystem;

std::optional<fs::path> picturesDirIn(std::string_view userDirs, const fs::path& home) {
    std::optional<fs::path> found;
    std::istringstream lines{std::string(userDirs)};
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(" \t");
        // 17 is the length of the key with its equals sign. A line commented out with # starts
        // with another character and is skipped here.
        if (start == std::string::npos || line.compare(start, 17, "XDG_PICTURES_DIR=") != 0) continue;
        std::string_view rest = std::string_view(line).substr(start + 17);
        if (rest.empty() || rest.front() != '"') continue;
        std::string value;
        bool closed = false;
        for (size_t i = 1; i < rest.size() && !closed; ++i) {
            // A backslash makes the next character literal, so an escaped quote joins the value
            // instead of ending it.
            if (rest[i] == '\\' && i + 1 < rest.size()) value += rest[++i];
            else if (rest[i] == '"') closed = true;
            else value += rest[i];
        }
        if (!closed) continue;
        // With home /home/u, "$HOME/Art" gives /home/u/Art: six characters are cut, the slash
        // included, because joining an absolute path would discard home. The check of value[5]
        // keeps out longer names such as "$HOMEDIR/Art".
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/')) {
            if (home.empty()) continue;
            found = home / fs::path(value.substr(std::min<size_t>(value.size(), 6)));
        } else if (!value.empty() && value.front() == '/') {
            found = fs::path(value);
        }
        // The last line of the key holds, as when the shell sources the file.
    }
    return found;
}

std::filesystem::path userPicturesDir() {
    // A relative value is not a folder the desktop names; it would land beside wherever the
    // game was started from.
    if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && *xdg == '/') return xdg;
    const char* homeVar = std::getenv("HOME");
    const fs::path home = homeVar && *homeVar ? fs::path(homeVar) : fs::path();
    const char* config = std::getenv("XDG_CONFIG_HOME");
    const fs::path configDir = config && *config == '/' ? fs::path(config)
                               : home.empty()           ? fs::path()
                                                        : home / ".config";
    if (!configDir.empty()) {
        std::ifstream in(configDir / "user-dirs.dirs");
        std::stringstream text;
        if (in && (text << in.rdbuf()))
            if (auto dir = picturesDirIn(text.str(), home)) return *dir;
    }
    if (!home.empty()) return home / "Pictures";
    return {};
}

}  // namespace engine
