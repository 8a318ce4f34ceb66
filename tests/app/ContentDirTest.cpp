#include "app/ContentDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

struct Case {
    const char* what;
    bool installed;      // share/zuzu/content/scenes exists beside bin/
    bool withoutScenes;  // share/zuzu/content exists, but holds no scenes
    bool knowsItself;    // the executable's path is known
    bool expectInstalled;
};

TEST(ContentDir, InstalledCopyReadsItsShareFolderElseTheBuildsContent) {
    const Case cases[] = {
        {"an installed copy", true, false, true, true},
        {"a build-tree run", false, false, true, false},
        {"an installed copy whose content folder is empty", false, true, true, false},
        {"an executable that cannot find itself", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path root = fs::temp_directory_path() / ("zuzu-content-dir-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "bin");
        std::ofstream(root / "bin" / "zuzu") << "";
        if (c.installed) fs::create_directories(root / "share/zuzu/content/scenes");
        if (c.withoutScenes) fs::create_directories(root / "share/zuzu/content");
        const fs::path built = "/src/zuzu/content";
        const fs::path chosen =
            zuzu::chooseContentDir(c.knowsItself ? root / "bin" / "zuzu" : fs::path(), "../share/zuzu/content", built);
        EXPECT_EQ(chosen, c.expectInstalled ? root / "share/zuzu/content" : built);
        fs::remove_all(root);
    }
}

TEST(ContentDir, ThisBuildRunsOnTheSourceTreesContent) {
    // The test binary is not installed: nothing is beside it, so the source tree's folder wins.
    EXPECT_EQ(zuzu::defaultContentDir(), fs::path(ZUZU_CONTENT_DIR));
}

}  // namespace
