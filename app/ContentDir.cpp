#include "app/ContentDir.h"

#include <system_error>

#ifndef ZUZU_INSTALLED_CONTENT_DIR
#define ZUZU_INSTALLED_CONTENT_DIR "../share/zuzu/content"
#endif

namespace zuzu {

std::filesystem::path chooseContentDir(const std::filesystem::path& executable, const std::filesystem::path& installed,
                                       const std::filesystem::path& built) {
    // An installed copy is preferred: its content is the one it was packaged with, even where
    // the source tree it was built from is still on the machine.
    if (!executable.empty()) {
        std::error_code ec;
        const std::filesystem::path beside = (executable.parent_path() / installed).lexically_normal();
        if (std::filesystem::is_directory(beside / "scenes", ec)) return beside;
    }
    return built;
}

std::filesystem::path defaultContentDir() {
    std::error_code ec;
    // The real file, not a link to it: a link in ~/bin to the installed game still finds its share folder.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return chooseContentDir(ec ? std::filesystem::path() : self, ZUZU_INSTALLED_CONTENT_DIR, ZUZU_CONTENT_DIR);
}

}  // namespace zuzu
