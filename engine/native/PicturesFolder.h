#pragma once
// Where a desktop keeps the user's pictures: $XDG_PICTURES_DIR when it is set to an absolute
// path, else ~/Pictures; empty when neither can be told (no HOME). The desktop stand-in saves
// the gallery's pictures in a folder of the app's own below it.
#include <filesystem>

namespace engine {

std::filesystem::path userPicturesDir();

}  // namespace engine
