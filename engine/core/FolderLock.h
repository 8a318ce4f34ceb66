#pragma once
// A lock on a folder for as long as this process holds it: one game per save, one reminder
// service per save. The lock is the kernel's (flock on a small file), so a process that dies in
// any way, SIGKILL included, takes its lock with it and never leaves a stale one behind.
//
// The lock file lives in the folder itself. Where the folder cannot hold a file (a read-only
// data folder, a mount that refuses new files) it lives in the user's runtime folder instead
// ($XDG_RUNTIME_DIR, else a folder of this user's own under /tmp), under a name made from the
// folder's full path, so every copy looking at that folder meets the same lock.
//
// Holding the lock changes nothing in the folder but the lock file (empty, never removed: a
// removed lock file would let a newcomer lock a fresh file while an older copy holds the old
// one). The descriptor is close-on-exec, so a program started from here does not inherit it.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class FolderLock {
public:
    enum class State {
        Held,    // this process holds it until the object goes
        Busy,    // another process holds it
        Failed,  // no lock file could be made anywhere (why() says why)
    };

    static FolderLock take(const std::filesystem::path& folder, std::string_view name);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    State state() const { return state_; }
    bool held() const { return state_ == State::Held; }
    // The lock file tried last (in the folder or in the runtime folder).
    const std::filesystem::path& path() const { return path_; }
    const std::string& why() const { return why_; }

    // Where a lock goes when the folder cannot hold it; empty when there is no safe place
    // (why says why).
    static std::filesystem::path runtimeFolder(std::string& why);

private:
    FolderLock() = default;
    int fd_ = -1;
    State state_ = State::Failed;
    std::filesystem::path path_;
    std::string why_;
};

}  // namespace engine
