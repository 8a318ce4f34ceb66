// The folder lock: one holder at a time, released with its holder, and kept in the runtime
// folder when the folder itself cannot hold the lock file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/FolderLock.h"

namespace fs = std::filesystem;
using engine::FolderLock;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        std::string name = (fs::temp_directory_path() / "zuzu-lock-test-XXXXXX").string();
        path = ::mkdtemp(name.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// Sets an environment variable for the scope of one test.
struct Env {
    std::string name;
    std::string old;
    bool had;
    Env(const char* n, const std::string& value) : name(n) {
        const char* v = std::getenv(n);
        had = v != nullptr;
        if (had) old = v;
        ::setenv(n, value.c_str(), 1);
    }
    ~Env() {
        if (had) ::setenv(name.c_str(), old.c_str(), 1);
        else ::unsetenv(name.c_str());
    }
};

}  // namespace

TEST(FolderLock, OneHolderAtATimeAndTheLockGoesWithItsHolder) {
    TempDir dir;
    const fs::path save = dir.path / "save";
    std::optional<FolderLock> first(FolderLock::take(save, "game.lock"));
    ASSERT_TRUE(first->held()) << first->why();
    EXPECT_EQ(first->path(), save / "game.lock");
    // Another open of the file is another holder, as another process would be.
    EXPECT_EQ(FolderLock::take(save, "game.lock").state(), FolderLock::State::Busy);
    EXPECT_TRUE(FolderLock::take(save, "remind.lock").held()) << "another name is another lock";
    first.reset();
    EXPECT_TRUE(FolderLock::take(save, "game.lock").held()) << "released with its holder";
    EXPECT_TRUE(fs::exists(save / "game.lock")) << "the file stays: a removed one would let two hold it";
}

TEST(FolderLock, AFolderThatCannotHoldTheFileLocksInTheRuntimeFolder) {
    TempDir dir;
    const fs::path runtime = dir.path / "run";
    fs::create_directory(runtime);
    ::chmod(runtime.c_str(), 0700);
    Env xdg("XDG_RUNTIME_DIR", runtime.string());
    // A "folder" under a plain file: nothing can be made there, whoever runs this.
    const fs::path blocked = fs::path("/dev/null") / "zuzu";
    FolderLock a = FolderLock::take(blocked, "remind.lock");
    ASSERT_TRUE(a.held()) << a.why();
    EXPECT_EQ(a.path().parent_path(), runtime);
    EXPECT_NE(a.path().filename().string().find("remind.lock"), std::string::npos);
    EXPECT_EQ(FolderLock::take(blocked, "remind.lock").state(), FolderLock::State::Busy)
        << "every copy looking at that folder meets the same lock";
    EXPECT_TRUE(FolderLock::take(fs::path("/dev/null") / "other", "remind.lock").held())
        << "another folder, another lock";
}

TEST(FolderLock, ARuntimeFolderOthersCanWriteIsNotUsed) {
    TempDir dir;
    const fs::path runtime = dir.path / "shared";
    fs::create_directory(runtime);
    ::chmod(runtime.c_str(), 0777);
    Env xdg("XDG_RUNTIME_DIR", runtime.string());
    std::string why;
    const fs::path chosen = FolderLock::runtimeFolder(why);
    EXPECT_NE(chosen, runtime);
    if (!chosen.empty()) {
        struct stat st {};
        ASSERT_EQ(::lstat(chosen.c_str(), &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_uid, ::getuid());
        EXPECT_EQ(st.st_mode & 077, 0u) << "a folder of this user's own";
    }
}
