#pragma once
// Where a desktop keeps the user's pictures: $XDG_PICTURES_DIR when it is set to an absolute
// path, else the pictures folder the desktop's user-dirs.dirs names (in $XDG_CONFIG_HOME, else
// ~/.config: a German desktop's ~/Bilder), else ~/Pictures; empty when none can be told (no
// HOME). The desktop stand-in saves the gallery's pictures in a folder of the app's own below it.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

std::filesystem::path userPicturesDir();

// The XDG_PICTURES_DIR line of a user-dirs.dirs text: "$HOME/..." or an absolute path, quoted,
// with shell escapes; nothing for any other form (the file's own rule).
std::optional<std::filesystem::path> picturesDirIn(std::string_view userDirs, const std::filesystem::path& home);

}  // namespace engine
