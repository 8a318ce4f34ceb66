#include "engine/store/Store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <utility>

#include "engine/core/Log.h"
#include "engine/store/StoreFile.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

// Whether a file can be made in `dir`, found by making one: permission bits alone do not say
// (root ignores them; a read-only mount ignores them the other way).
bool canCreateFilesIn(const fs::path& dir, std::string& why) {
    // mkstemp overwrites the X's in this buffer with the name it chose, which is the name unlink
    // needs below.
    std::string name = (dir / ".prefs-probe-XXXXXX").string();
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    close(fd);
    unlink(name.c_str());  // our own empty probe, never player data
    return true;
}

int64_t nowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool sameValue(const StoreValue& a, const StoreValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// Holds back what the store's file layer logs during one flush, so that a flush that keeps
// failing (a full disk for an hour) says so once, not at every attempt.
class HeldLog {
public:
    HeldLog()
        : previous_(log::setSink([this](LogLevel level, std::string_view line) { lines_.emplace_back(level, line); })) {
    }
    ~HeldLog() {
        if (!released_) log::setSink(previous_);
    }
    HeldLog(const HeldLog&) = delete;
    HeldLog& operator=(const HeldLog&) = delete;
    // Restores the sink and writes what was held.
    void release() {
        log::setSink(std::exchange(previous_, {}));
        released_ = true;
        for (const auto& [level, line] : lines_) log::write(level, line);
    }

private:
    log::Sink previous_;
    std::vector<std::pair<LogLevel, std::string>> lines_;
    bool released_ = false;
};

}  // namespace

Store::Store() = default;
Store::~Store() = default;

std::unique_ptr<Store> Store::inMemory() { return std::unique_ptr<Store>(new Store()); }

std::unique_ptr<Store> Store::open(const fs::path& dataDir) {
    std::unique_ptr<Store> store(new Store());
    const fs::path path = dataDir / kFileName;
    store->savesNowhere_ = true;
    auto notWritable = [&](const std::string& why) {
        // The save may still be there to play from; read it without making anything beside it.
        std::error_code exists;
        const bool loaded = fs::exists(path, exists) && StoreFile::loadReadOnly(path, store->values_);
        log::warn("store: data folder ", dataDir.string(), " is not writable (", why, "); ",
                  loaded ? "the save is loaded read-only and " : "", "progress will not be saved this session");
        return std::move(store);
    };
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) return notWritable(ec.message());
    if (!fs::is_directory(dataDir, ec)) return notWritable("not a folder");
    std::string why;
    if (!canCreateFilesIn(dataDir, why)) return notWritable(why);

    bool retryLater = false;
    store->file_ = StoreFile::open(path, store->values_, retryLater);
    if (store->file_) {
        store->savesNowhere_ = false;
        store->filePath_ = path;
        log::info("store: using ", path.string(), " (", store->values_.size(), " keys)");
    } else if (retryLater) {
        store->reopenPath_ = path;
        store->lastReopenMs_ = nowMs();
        store->failing_ = true;  // the open said why; failed retries add nothing until one works
    }
    return store;
}

int Store::getInt(std::string_view key, int def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : def;
}

float Store::getFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return def;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string Store::getString(std::string_view key, std::string_view def) const {
    const auto it = values_.find(key);
    if (it != values_.end())
        if (const auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(def);
}

void Store::put(std::string_view key, StoreValue value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        if (sameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void Store::setInt(std::string_view key, int v) {
    if (watcher_ && key == watchedKey_) {
        const int before = getInt(key, 0);
        put(key, static_cast<int32_t>(v));
        if (before != v) watcher_(before, v);
        return;
    }
    put(key, static_cast<int32_t>(v));
}

void Store::watchInt(std::string key, IntWatcher watcher) {
    watchedKey_ = std::move(key);
    watcher_ = std::move(watcher);
}
void Store::setFloat(std::string_view key, float v) { put(key, v); }
void Store::setString(std::string_view key, std::string_view v) { put(key, std::string(v)); }

bool Store::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Store::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;  // absent in the map, so absent in the file or already dirty
    values_.erase(it);
    // Marked even if the key was never flushed: the delete sent for it may then match no row,
    // which SQLite accepts.
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void Store::deleteAll() {
    values_.clear();
    dirty_.clear();  // the clear covers every row; keys set after it become dirty again
    clearAll_ = true;
}

// Opens the file again; what it holds now is read into a scratch map and dropped, since the
// map in memory is the truth and its dirty keys are what the file lacks.
bool Store::tryReopen() {
    const int64_t now = nowMs();
    if (now - lastReopenMs_ < reopenIntervalMs_) return false;
    // Set before trying, so failures count too. With an interval of 2000 and a last attempt at
    // 10000, a flush at 11999 returns above and one at 12000 tries.
    lastReopenMs_ = now;
    StoreValueMap onDisk;
    bool retryLater = false;
    file_ = StoreFile::open(reopenPath_, onDisk, retryLater);
    if (!file_) {
        if (!retryLater) {
            log::warn("store: ", reopenPath_.string(), " cannot be reopened; progress will not be saved this session");
            // With no path left, later flushes skip the reopen and take the branch that discards
            // pending changes.
            reopenPath_.clear();
        }
        return false;
    }
    filePath_ = std::exchange(reopenPath_, {});
    savesNowhere_ = false;
    log::info("store: ", filePath_.string(), " can be written again; saving what was waiting");
    return true;
}

bool Store::flush() {
    ++stats_.flushes;
    if (batchDepth_ > 0 || !hasPendingChanges()) return true;
    // Logged when saving starts failing and when it works again; the attempts between say
    // nothing new.
    HeldLog held;
    const bool ok = flushNow();
    if (ok || !failing_) held.release();
    if (!ok) {
        if (!failing_) log::warn("store: saving fails; trying again at each save, and saying so again once it works");
        failing_ = true;
        ++failedFlushes_;
    } else if (failing_) {
        log::info("store: saving works again after ", failedFlushes_, " failed attempt(s)");
        failing_ = false;
        failedFlushes_ = 0;
    }
    return ok;
}

bool Store::flushNow() {
    if (!file_ && !reopenPath_.empty() && !tryReopen()) return false;  // changes wait, dirty
    if (!file_) {
        dirty_.clear();
        clearAll_ = false;
        return !savesNowhere_;
    }
    std::vector<StoreFile::Change> changes;
    changes.reserve(dirty_.size());
    for (const std::string& key : dirty_) {
        const auto it = values_.find(key);
        changes.push_back({key, it == values_.end() ? nullptr : &it->second});
    }
    uint64_t rows = 0;
    if (!file_->write(clearAll_, changes, rows)) return false;  // logged; keys stay dirty
    ++stats_.transactions;
    stats_.rowsWritten += rows;
    dirty_.clear();
    clearAll_ = false;
    return true;
}

std::optional<Store::ValueType> Store::typeOf(std::string_view key) const {
    // Indexed by the variant's index(), so the order here must match the order of the alternatives
    // in StoreValue.
    static constexpr ValueType kByIndex[] = {ValueType::Int, ValueType::Float, ValueType::String};
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return kByIndex[it->second.index()];
}

std::vector<std::string> Store::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back(key);
    // std::string compares chars as unsigned bytes, so "B" (0x42) sorts before "a" (0x61) whatever
    // the locale.
    std::sort(out.begin(), out.end());
    return out;
}

bool Store::isPersistent() const { return file_ != nullptr; }

}  // namespace engine
