#include "engine/core/FileNames.h"

#include <string>

namespace engine {

bool isPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

std::filesystem::path distinctPath(const std::filesystem::path& dir, std::string_view name) {
    namespace fs = std::filesystem;
    const fs::path plain = dir / fs::path(std::string(name));
    std::error_code ec;
    if (!fs::exists(plain, ec)) return plain;
    const fs::path file{std::string(name)};
    const std::string stem = file.stem().string(), ext = file.extension().string();
    // The count is bounded only by what is on disk; each step looks at one name.
    for (unsigned n = 2;; ++n) {
        fs::path candidate = dir / (stem + "-" + std::to_string(n) + ext);
        if (!fs::exists(candidate, ec)) return candidate;
    }
}

}  // namespace engine
