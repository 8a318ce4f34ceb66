#pragma once
// File names that come from elsewhere (the store, a native call) and files that must never
// overwrite one another.
#include <filesystem>
#include <string_view>

namespace engine {

// True for a bare file name: not empty, no folder separators, not "." or "..", no control
// characters. Anything else could reach outside the folder it is meant for.
bool isPlainFileName(std::string_view name);

// `dir / name` when no file is there yet; otherwise the first free "stem-2.ext", "stem-3.ext"...
// so a file that exists is never overwritten. `name` must be a plain file name.
std::filesystem::path distinctPath(const std::filesystem::path& dir, std::string_view name);

}  // namespace engine
