#pragma once
// Where the game's content is when no --content-dir names it: beside an installed game, the
// share folder its executable's prefix holds (bin/zuzu -> share/zuzu/content); else the content
// folder of the source tree the game was built from, for a run from the build tree.
#include <filesystem>

namespace zuzu {

// `executable` is the running program's path (empty: not known); `installed` the content's
// path relative to the executable's folder; `built` the source tree's content folder.
std::filesystem::path chooseContentDir(const std::filesystem::path& executable, const std::filesystem::path& installed,
                                       const std::filesystem::path& built);

// chooseContentDir for this process, with the paths the build configured.
std::filesystem::path defaultContentDir();

}  // namespace zuzu
