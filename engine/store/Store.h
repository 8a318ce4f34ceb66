#pragma once
// The game's persistent key-value store: every bit of progress lives here, as typed values
// under string keys (32-bit signed int, 32-bit IEEE float, text).
//
// How it behaves:
// - Reads come from an in-memory map filled when the store opens; they never touch the disk.
// - A write changes the map at once (every later read sees it) and marks the key dirty.
//   Writing a key the value it already holds (same type, same bits) marks nothing.
// - flush() writes the dirty keys (sets and deletes) in one SQLite transaction. A flush with
//   nothing dirty does no file I/O at all, so flushing every frame costs nothing while nothing
//   changes. A failed flush is logged, never thrown, and its keys stay dirty for the next one.
//   A flush that keeps failing is logged when it starts failing and when saving works again,
//   not at every attempt.
// - A file that cannot be opened now for a reason of the machine (a full disk, an I/O error) is
//   left where it is; the game plays from what could be read of it, and each flush tries to
//   open it again (at most once per reopenInterval) and then writes everything still dirty.
// - The destructor does NOT flush. Unflushed writes are lost exactly as when the process dies
//   before a flush; tests and the automation runner's "kill" rely on the two being the same.
// - A crash at any instant leaves each flush either fully written or not at all (SQLite
//   transactions over a WAL journal); once flush() returns, its values survive the death of
//   the process (synchronous=NORMAL; see StoreFile.h).
// - A Batch makes several writes one commit: while one lives, flush() writes nothing (it only
//   returns true); when the outermost Batch ends, everything dirty is flushed in one
//   transaction, so a death of the process at any instant leaves all of the batch's writes in the
//   file or none of them. This is how a change of several keys that must never be seen in part
//   (coins paid and the goods they bought) is written. Batches nest: only the outermost
//   commits. A batch with nothing changed writes nothing, like any flush.
// - Reading a key with another type than it holds returns the read's default; nothing is
//   converted, nothing crashes.
// - Bad files never crash and are never deleted: a file that is not a healthy store is moved
//   aside under a timestamped name and the game starts fresh; a data folder or file that cannot
//   be written gives a store that works in memory from the save read as it is (nothing is
//   created beside it) and saves nothing this session.
//
// Not thread-safe: the frame loop owns it and calls it from the main thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreValue.h"

namespace engine {

class StoreFile;

class Store {
public:
    enum class ValueType { Int, Float, String };

    struct Stats {
        uint64_t flushes = 0;       // flush() calls, whether or not they had work
        uint64_t transactions = 0;  // transactions committed to the file
        uint64_t rowsWritten = 0;   // rows inserted, updated or deleted by committed flushes
    };

    static constexpr const char* kFileName = "prefs.sqlite3";

    // One commit of every write made while it lives (see above): `Store::Batch batch(store);`
    // then set and flush as usual; the batch's end flushes once. Keep it short and on the
    // stack: the frame loop's own flushes also wait for it.
    class Batch {
    public:
        explicit Batch(Store& store) : store_(store) { ++store_.batchDepth_; }
        ~Batch() {
            if (--store_.batchDepth_ == 0) store_.flush();
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Store& store_;
    };

    // The store in `dataDir`/prefs.sqlite3; creates the folder when missing. Never throws and
    // never returns null: when the folder or file cannot be used it logs one line saying so and
    // returns a store that works in memory (isPersistent() false).
    static std::unique_ptr<Store> open(const std::filesystem::path& dataDir);
    // A store that saves nowhere, for tests and tools.
    static std::unique_ptr<Store> inMemory();

    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    int getInt(std::string_view key, int def = 0) const;
    float getFloat(std::string_view key, float def = 0.f) const;
    std::string getString(std::string_view key, std::string_view def = "") const;

    void setInt(std::string_view key, int v);
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);

    bool hasKey(std::string_view key) const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // True when every change so far is in the file (or there is no file to have them: a store
    // made by inMemory()); false when changes are waiting because the file cannot be written.
    // Inside a Batch it writes nothing and returns true: the batch's end is the flush.
    bool flush();
    // Whether a Batch is open (its writes wait for its end).
    bool inBatch() const { return batchDepth_ > 0; }

    // How often a flush may try again to open a file that could not be opened (milliseconds).
    void setReopenInterval(int64_t ms) { reopenIntervalMs_ = ms; }

    // Told of every change of one int key's value, by whichever writer sets it: a value many
    // places write (a balance) can be followed from one place. One watched key per store;
    // an empty function stops the watching.
    using IntWatcher = std::function<void(int before, int after)>;
    void watchInt(std::string key, IntWatcher watcher);

    std::optional<ValueType> typeOf(std::string_view key) const;
    // Every key, sorted by byte value.
    std::vector<std::string> keys() const;

    // Whether flushes reach a file now.
    bool isPersistent() const;
    // The file flushes go to; empty for a store that saves nowhere.
    const std::filesystem::path& filePath() const { return filePath_; }
    const Stats& stats() const { return stats_; }

private:
    Store();
    void put(std::string_view key, StoreValue value);
    bool tryReopen();
    bool flushNow();  // flush() without the logging of a failing spell
    bool hasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

    StoreValueMap values_;                      // the truth for reads
    std::set<std::string, std::less<>> dirty_;  // keys whose value (or absence) the file lacks
    bool clearAll_ = false;                     // deleteAll() since the last successful flush
    std::unique_ptr<StoreFile> file_;           // null: in memory only
    std::filesystem::path filePath_;            // empty when file_ is null
    std::filesystem::path reopenPath_;          // non-empty: a file to try again at flushes
    bool savesNowhere_ = false;                 // opened from a folder but this session saves nothing
    int64_t reopenIntervalMs_ = 2000;
    int64_t lastReopenMs_ = 0;    // steady clock
    bool failing_ = false;        // the last flush failed (its reason was logged)
    uint64_t failedFlushes_ = 0;  // failed flushes since saving last worked
    int batchDepth_ = 0;          // open Batches; flushes wait while > 0
    std::string watchedKey_;      // see watchInt
    IntWatcher watcher_;
    Stats stats_;
};

}  // namespace engine
