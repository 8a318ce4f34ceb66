#pragma once
// Shared by the store tests: a fresh temporary data folder per test, a log catcher, and small
// file helpers.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing_support {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "zuzu-store-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed";
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        // Undo any chmod a test made so the folder can be removed.
        for (auto it = fs::recursive_directory_iterator(path_, ec); it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class LogCatcher {
public:
    LogCatcher() {
        old_ = log::setSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Debug) lines_.emplace_back(line);
        });
    }
    ~LogCatcher() { log::setSink(std::move(old_)); }
    bool contains(std::string_view text) const {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    std::string all() const {
        std::string out;
        for (const auto& l : lines_) out += l + "\n";
        return out;
    }

private:
    log::Sink old_;
    std::vector<std::string> lines_;
};

inline std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Files in `dir` whose name starts with `prefix`, sorted.
inline std::vector<fs::path> filesStartingWith(const fs::path& dir, const std::string& prefix) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Runs SQL on a file through a connection of its own, behind the store's back.
inline void execSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err);
    EXPECT_EQ(rc, SQLITE_OK) << (err ? err : "");
    sqlite3_free(err);
    sqlite3_close(db);
}

// Size and modification time (ns) of a file, or -1s when absent.
struct FileStamp {
    long long size = -1;
    long long mtimeNs = -1;
    bool operator==(const FileStamp&) const = default;
};

inline FileStamp stampOf(const fs::path& p) {
    struct stat st {};
    if (stat(p.c_str(), &st) != 0) return {};
    return {static_cast<long long>(st.st_size), st.st_mtim.tv_sec * 1'000'000'000LL + st.st_mtim.tv_nsec};
}

// Bytes the calling thread has handed to write() and friends so far (Linux), or -1. Per
// thread, because other threads (a sanitizer's, say) may write things of their own.
inline long long threadWriteChars() {
    std::ifstream in("/proc/thread-self/io");
    std::string name;
    long long value = 0;
    while (in >> name >> value)
        if (name == "wchar:") return value;
    return -1;
}

// The names of the files in `dir`, sorted: what a test compares to see nothing was created.
inline std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
}

// Runs `body` as a user whom permission bits bind. Root ignores them, so as root `tree` is
// given to "nobody" (with the folders above it opened for walking) and `body` runs in a
// child process that has become nobody; its failures are printed there and fail the test
// here. `prepare` (chmods) runs as the owner, after the hand-over, before `body`.
inline void asPlainUser(const fs::path& tree, const std::function<void()>& prepare, const std::function<void()>& body) {
    if (geteuid() != 0) {
        prepare();
        body();
        return;
    }
    constexpr uid_t kNobody = 65534;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(tree, ec); it != fs::recursive_directory_iterator();
         it.increment(ec))
        ASSERT_EQ(lchown(it->path().c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(lchown(tree.c_str(), kNobody, kNobody), 0);
    for (fs::path p = tree.parent_path(); p != p.root_path() && !p.empty(); p = p.parent_path())
        fs::permissions(p, fs::perms::others_exec, fs::perm_options::add, ec);
    prepare();
    fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(3);
        body();
        fflush(stdout);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the check as a plain user failed (status " << status << ")";
}

}  // namespace engine::testing_support
