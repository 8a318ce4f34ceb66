#pragma once
// The SQLite file behind a persistent Store: opening and checking it, moving a bad one aside,
// loading every value, and writing a batch of changes as one transaction.
//
// File layout (format "zuzu-prefs", version 1):
//   meta(name TEXT PRIMARY KEY, value)          -- ('format', 'zuzu-prefs'), ('version', 1)
//   prefs(key TEXT PRIMARY KEY, type TEXT, value) WITHOUT ROWID
//     type 'int'    value INTEGER, -2^31 .. 2^31-1
//     type 'float'  value INTEGER, the float's 32 IEEE bits read as unsigned (0 .. 2^32-1), so
//                   every float, -0 and NaN payloads included, comes back bit for bit (SQLite
//                   would turn a NaN REAL into NULL)
//     type 'string' value TEXT, byte for byte
// A file without the meta marker is not ours, whatever else it holds.
//
// Durability: WAL journal with synchronous=NORMAL. A commit is in the WAL (the OS's page cache)
// when a flush returns, so it survives the death of the process; only a power loss can drop
// the last commits, and it never corrupts the file (the WAL is synced at checkpoints). That is
// what a phone's preference store promises, and it keeps the fsync off the main thread's
// flush (see docs/decisions.md).
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/SqlStatement.h"
#include "engine/store/StoreValue.h"

namespace engine {

class StoreFile {
public:
    // One change of a flush: a value to write, or null to delete the key.
    struct Change {
        std::string_view key;
        const StoreValue* value;  // may be null (delete)
    };

    // Opens `path`, creating it if missing, and loads its values into `values`. Only a file
    // that SQLite reports as damaged or not a database, or that is of a foreign layout, is moved
    // aside (never deleted) and a fresh one made; a file that cannot be read or written now (an
    // I/O error, a full disk) stays where it is. Returns null, after logging why, when the file
    // cannot be used; then `values` holds whatever could be read of it (read-only) or nothing,
    // and `retryLater` says whether opening again later may write on top of those values
    // without losing anything (the failure was of the machine, and `values` is the file's state
    // or the file is absent).
    static std::unique_ptr<StoreFile> open(const std::filesystem::path& path, StoreValueMap& values, bool& retryLater);

    // Loads the values of an existing store of ours without creating, changing or locking any
    // file (a read-only folder or file). False, with `values` empty, when it cannot be read.
    static bool loadReadOnly(const std::filesystem::path& path, StoreValueMap& values);

    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    // One transaction: when clearAll, every row is deleted first, then each change applied.
    // On failure everything is rolled back, the reason logged, and false returned.
    // rowsChanged receives the rows inserted, updated or deleted (only on success).
    bool write(bool clearAll, const std::vector<Change>& changes, uint64_t& rowsChanged);

    // Moves `path` and its -wal, -shm and -journal companions to
    // "<path>.corrupt-YYYYMMDD-HHMMSS" (with a counter if that name is taken), never replacing
    // a file. A hot rollback journal is then rolled back into the kept copy. Returns the new
    // name, or empty if anything could not be moved.
    static std::filesystem::path moveAside(const std::filesystem::path& path);

private:
    static void rollBackKeptCopy(const std::filesystem::path& kept);
    explicit StoreFile(sqlite3* db) : db_(db) {}
    bool prepareStatements();
    bool exec(SqlStatement& stmt);

    sqlite3* db_ = nullptr;
    std::string lastError_;  // why the last failed statement failed, for the log
    SqlStatement begin_, commit_, rollback_, upsert_, erase_, eraseAll_;
};

}  // namespace engine
