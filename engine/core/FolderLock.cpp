#include "engine/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

namespace {

// Errors that say the folder cannot hold a new file, rather than that something is wrong
// with the lock itself.
bool folderRefusesFiles(int err) {
    return err == EROFS || err == EACCES || err == EPERM || err == ENOENT || err == ENOTDIR || err == ENOSPC ||
           err == EDQUOT;
}

// A folder only this user can change: a lock there cannot be taken or swapped by anyone else.
bool privateFolder(const fs::path& dir, std::string& why) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) {
        why = dir.string() + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) why = dir.string() + " is not a folder";
    else if (st.st_uid != ::getuid()) why = dir.string() + " belongs to another user";
    else if (st.st_mode & (S_IWGRP | S_IWOTH)) why = dir.string() + " can be written by other users";
    else return true;
    return false;
}

// A stable name for a folder (FNV-1a of its full path): two builds of the game meet the same lock.
std::string nameFor(const fs::path& folder, std::string_view name) {
    std::error_code ec;
    fs::path full = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (full.empty()) full = folder;
    uint64_t h = 1469598103934665603ull;
    for (const unsigned char c : full.string()) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return "zuzu-" + std::string(hex) + "-" + std::string(name);
}

int openLockFile(const fs::path& path, int& err) {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && (errno == EROFS || errno == EACCES))
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);  // one made while the folder was writable
    err = fd < 0 ? errno : 0;
    return fd;
}

}  // namespace

fs::path FolderLock::runtimeFolder(std::string& why) {
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg == '/' && privateFolder(xdg, why)) return xdg;
    const fs::path own = fs::temp_directory_path() / ("zuzu-" + std::to_string(::getuid()));
    ::mkdir(own.c_str(), 0700);  // it may be there already; checked next
    if (privateFolder(own, why)) return own;
    return {};
}

FolderLock FolderLock::take(const fs::path& folder, std::string_view name) {
    FolderLock lock;
    std::error_code ec;
    fs::create_directories(folder, ec);  // a fresh save's folder; a failure shows at the open
    lock.path_ = folder / std::string(name);
    int err = 0;
    lock.fd_ = openLockFile(lock.path_, err);
    if (lock.fd_ < 0 && folderRefusesFiles(err)) {
        std::string why;
        const fs::path runtime = runtimeFolder(why);
        if (runtime.empty()) {
            lock.why_ = lock.path_.string() + ": " + std::strerror(err) + "; no runtime folder either (" + why + ")";
            return lock;
        }
        lock.path_ = runtime / nameFor(folder, name);
        lock.fd_ = openLockFile(lock.path_, err);
    }
    if (lock.fd_ < 0) {
        lock.why_ = lock.path_.string() + ": " + std::strerror(err);
        return lock;
    }
    if (::flock(lock.fd_, LOCK_EX | LOCK_NB) == 0) {
        lock.state_ = State::Held;
        return lock;
    }
    const int lockErr = errno;
    ::close(std::exchange(lock.fd_, -1));
    if (lockErr == EWOULDBLOCK) {
        lock.state_ = State::Busy;
    } else {
        lock.why_ = lock.path_.string() + ": " + std::strerror(lockErr);
    }
    return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      state_(std::exchange(other.state_, State::Failed)),
      path_(std::move(other.path_)),
      why_(std::move(other.why_)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Failed);
        path_ = std::move(other.path_);
        why_ = std::move(other.why_);
    }
    return *this;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor releases the lock
}

}  // namespace engine
