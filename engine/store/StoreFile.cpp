#include "engine/store/StoreFile.h"

#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFormat = "zuzu-prefs";
constexpr int64_t kVersion = 1;
// Long enough to wait out another process's flush, short enough not to hang a start-up.
constexpr int kBusyTimeoutMs = 500;

constexpr std::string_view kTypeInt = "int";
constexpr std::string_view kTypeFloat = "float";
constexpr std::string_view kTypeString = "string";

// What a look at an existing file found.
enum class Verdict {
    Ours,        // a healthy store of this format: use it
    NotOurs,     // damaged, not a database, or foreign: move aside, start fresh
    Unreadable,  // cannot be read now (an I/O error, a full disk): not damaged, leave it where it is
    InUse,       // locked by another process: leave it alone this session
    Newer,       // written by a later format version: leave it alone, it is the player's data
};

struct Finding {
    Verdict verdict;
    std::string why;
};

bool isBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Only these say something about the file's bytes. Everything else (an I/O error, a full disk,
// a folder that refuses a -shm, no memory) is about the machine now, and a file condemned for it
// would cost a healthy save. SQLITE_ERROR comes from the schema queries: a table we need is
// missing, so the file is of a foreign layout.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR || primary == SQLITE_MISMATCH;
}

std::string describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        const char* detail = sqlite3_errmsg(db);
        if (detail && text != detail) text += std::string(" (") + detail + ")";
    }
    return text;
}

sqlite3* openConnection(const fs::path& path, int flags, int& rc) {
    sqlite3* db = nullptr;
    rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return db;
}

std::string_view columnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string_view();
}

// Runs a query expected to give one row; the row's first column as text, or an error code.
struct Single {
    int rc = SQLITE_OK;
    std::optional<std::string> text;
    int type = SQLITE_NULL;
    int64_t integer = 0;
};

Single querySingle(sqlite3* db, std::string_view sql) {
    Single out;
    SqlStatement stmt;
    out.rc = stmt.prepare(db, sql);
    if (out.rc != SQLITE_OK) return out;
    const int rc = stmt.step();
    if (rc == SQLITE_ROW) {
        out.type = sqlite3_column_type(stmt.get(), 0);
        out.integer = sqlite3_column_int64(stmt.get(), 0);
        out.text = std::string(columnText(stmt.get(), 0));
        out.rc = SQLITE_OK;
    } else {
        out.rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    return out;
}

Finding fromError(sqlite3* db, int rc, std::string_view what) {
    if (isBusy(rc)) return {Verdict::InUse, describe(db, rc)};
    if (isDamage(rc)) return {Verdict::NotOurs, std::string(what) + ": " + describe(db, rc)};
    return {Verdict::Unreadable, std::string(what) + ": " + describe(db, rc)};
}

Finding examine(sqlite3* db) {
    // quick_check reads every page, so damage anywhere in the file shows here.
    const Single check = querySingle(db, "PRAGMA quick_check");
    if (check.rc != SQLITE_OK) return fromError(db, check.rc, "cannot read it");
    if (check.text != "ok") return {Verdict::NotOurs, "integrity check failed: " + check.text.value_or("no answer")};

    const Single format = querySingle(db, "SELECT value FROM meta WHERE name = 'format'");
    if (format.rc != SQLITE_OK) return fromError(db, format.rc, "no format marker");
    if (format.text != kFormat) return {Verdict::NotOurs, "format marker is '" + format.text.value_or("<none>") + "'"};

    const Single version = querySingle(db, "SELECT value FROM meta WHERE name = 'version'");
    if (version.rc != SQLITE_OK) return fromError(db, version.rc, "no format version");
    if (version.type != SQLITE_INTEGER || version.integer < 1)
        return {Verdict::NotOurs, "format version is '" + version.text.value_or("<none>") + "'"};
    if (version.integer > kVersion)
        return {Verdict::Newer,
                "format version " + std::to_string(version.integer) + ", this build reads " + std::to_string(kVersion)};

    SqlStatement shape;
    const int rc = shape.prepare(db, "SELECT key, type, value FROM prefs LIMIT 0");
    if (rc != SQLITE_OK) return fromError(db, rc, "no value table");
    return {Verdict::Ours, {}};
}

bool present(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

fs::path withSuffix(const fs::path& path, std::string_view suffix) {
    fs::path out = path;
    out += std::string(suffix);
    return out;
}

// Reads every row into `values`. A row that breaks the layout is skipped with a warning rather
// than condemning the whole file: the rest of the player's progress is still good.
int loadValues(sqlite3* db, StoreValueMap& values, const fs::path& path) {
    SqlStatement stmt;
    int rc = stmt.prepare(db, "SELECT key, type, value FROM prefs");
    if (rc != SQLITE_OK) return rc;
    while ((rc = stmt.step()) == SQLITE_ROW) {
        sqlite3_stmt* s = stmt.get();
        std::string key(columnText(s, 0));
        const std::string_view type = columnText(s, 1);
        const int storage = sqlite3_column_type(s, 2);
        const int64_t integer = sqlite3_column_int64(s, 2);
        if (type == kTypeInt && storage == SQLITE_INTEGER && integer >= std::numeric_limits<int32_t>::min() &&
            integer <= std::numeric_limits<int32_t>::max()) {
            values[std::move(key)] = static_cast<int32_t>(integer);
        } else if (type == kTypeFloat && storage == SQLITE_INTEGER && integer >= 0 &&
                   integer <= std::numeric_limits<uint32_t>::max()) {
            values[std::move(key)] = std::bit_cast<float>(static_cast<uint32_t>(integer));
        } else if (type == kTypeString && storage == SQLITE_TEXT) {
            values[std::move(key)] = std::string(columnText(s, 2));
        } else {
            log::warn("store: ", path.string(), ": key '", key, "' has an unreadable value (type '", type,
                      "'); ignoring it");
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// How a look opens the file. Each creates nothing beside a file that has no journals, and
// changes nothing in one that has:
enum class LookMode {
    Immutable,  // no -wal, no -journal: nobody writes it, read it as bytes (no locks, no -shm)
    ReadOnly,   // a -wal is there: read through it (its -shm may be made beside it)
    RollBack,   // a hot -journal is there: let SQLite roll it back, as any later opener would
};

LookMode lookModeFor(const fs::path& path) {
    if (present(withSuffix(path, "-journal"))) return LookMode::RollBack;
    if (present(withSuffix(path, "-wal"))) return LookMode::ReadOnly;
    return LookMode::Immutable;
}

sqlite3* openForLook(const fs::path& path, LookMode mode, int& rc) {
    if (mode == LookMode::Immutable) {
        // A URI, so that "immutable" is heard; the path is percent-encoded where URIs need it.
        std::string uri = "file:";
        for (const unsigned char c : path.string()) {
            if (c == '%' || c == '?' || c == '#') {
                char buf[4];
                std::snprintf(buf, sizeof buf, "%%%02X", c);
                uri += buf;
            } else {
                uri += static_cast<char>(c);
            }
        }
        uri += "?immutable=1";
        return openConnection(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rc);
    }
    return openConnection(path, mode == LookMode::RollBack ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, rc);
}

// Looks at an existing file without changing it or its journal, and with `values` given,
// loads them when the file is ours. SQLite, when it closes the last connection to a database,
// checkpoints the WAL into the main file and deletes the WAL, and it does so even beside a
// file it could not read; either would destroy the very bytes we mean to keep aside. So the
// look is read-only with the close-time checkpoint switched off, after a header check that
// keeps foreign files away from SQLite altogether. A file without journals is opened
// immutable, so that looking at a save we then leave alone (newer, read-only) makes no -wal
// or -shm beside it.
Finding look(const fs::path& path, LookMode mode, StoreValueMap* values) {
    static constexpr char kMagic[] = "SQLite format 3";  // 16 bytes with its NUL
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {Verdict::Unreadable, std::string("cannot open it: ") + std::strerror(errno)};
    char header[sizeof kMagic] = {};
    const size_t got = std::fread(header, 1, sizeof header, f);
    const bool readError = std::ferror(f) != 0;
    std::fclose(f);
    if (readError) return {Verdict::Unreadable, "cannot read it"};
    if (got != 0 && (got != sizeof header || std::memcmp(header, kMagic, sizeof kMagic) != 0))
        return {Verdict::NotOurs, "not an SQLite database"};

    int rc = SQLITE_OK;
    sqlite3* db = openForLook(path, mode, rc);
    if (!db) return fromError(nullptr, rc, "cannot open it");
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Finding finding = examine(db);
    if (finding.verdict == Verdict::Ours && values) {
        values->clear();
        rc = loadValues(db, *values, path);
        if (rc != SQLITE_OK) {
            values->clear();
            finding = fromError(db, rc, "cannot read its values");
        }
    }
    sqlite3_close(db);
    return finding;
}

std::string localStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
    return buf;
}

// Renames without ever replacing `to`. 0 on success, else an errno value.
int renameNoReplace(const fs::path& from, const fs::path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // A file system without no-replace renames: check, then rename (one process; good enough).
    if (present(to)) return EEXIST;
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Makes the rename of a new file into `dir` survive a crash of the machine too.
void syncFolder(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool createSchema(sqlite3* db, std::string& why) {
    const std::string sql = std::string(
                                "BEGIN IMMEDIATE;"
                                "CREATE TABLE meta(name TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
                                " WITHOUT ROWID;"
                                "INSERT INTO meta(name, value) VALUES ('format', '") +
                            std::string(kFormat) + "'), ('version', " + std::to_string(kVersion) + ");COMMIT;";
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    why = describe(db, rc);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

// The first file is made complete under a name of its own and only then renamed into place,
// so a death during its creation leaves either no store or a whole one, never an empty file
// the next start would have to call damaged. The scratch name holds no player data, so a
// leftover of a killed creation is removed.
int createInPlace(const fs::path& path, std::string& why) {
    const fs::path scratch = withSuffix(path, ".creating");
    for (std::string_view c : {"", "-journal", "-wal", "-shm"}) {
        std::error_code ec;
        fs::remove(withSuffix(scratch, c), ec);
    }
    int rc = SQLITE_OK;
    sqlite3* db = openConnection(scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    if (!db) {
        why = describe(nullptr, rc);
        return rc;
    }
    const bool made = createSchema(db, why);
    rc = sqlite3_errcode(db);
    sqlite3_close(db);  // rollback journal mode: closed, the file holds everything
    if (!made) {
        std::error_code ec;
        fs::remove(scratch, ec);
        return rc == SQLITE_OK ? SQLITE_IOERR : rc;
    }
    const int err = renameNoReplace(scratch, path);
    if (err != 0) {
        why = std::string("cannot rename it into place: ") + std::strerror(err);
        std::error_code ec;
        fs::remove(scratch, ec);
        return err == EEXIST ? SQLITE_BUSY : SQLITE_IOERR;
    }
    syncFolder(path.parent_path().empty() ? fs::path(".") : path.parent_path());
    return SQLITE_OK;
}

bool configure(sqlite3* db, int& rc, std::string& why) {
    const Single mode = querySingle(db, "PRAGMA journal_mode = WAL");
    rc = mode.rc;
    if (mode.rc != SQLITE_OK) {
        why = "cannot switch to WAL: " + describe(db, mode.rc);
        return false;
    }
    if (mode.text != "wal") {
        why = "journal mode stays '" + mode.text.value_or("") + "'";
        rc = SQLITE_CANTOPEN;  // a folder or file that refuses the WAL's files: not damage
        return false;
    }
    rc = sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        why = describe(db, rc);
        return false;
    }
    return true;
}

// What a failure of the machine looks like from here: SQLite says "disk I/O error" when a
// full disk refuses to grow the -shm, which hides the cause. The folder's free space says it.
std::string diskNote(const fs::path& path) {
    struct statvfs st {};
    const fs::path dir = path.parent_path().empty() ? fs::path(".") : path.parent_path();
    if (::statvfs(dir.c_str(), &st) != 0) return {};
    const unsigned long long freeBytes = static_cast<unsigned long long>(st.f_bavail) * st.f_frsize;
    constexpr unsigned long long kTooLittle = 256 * 1024;
    if (freeBytes >= kTooLittle) return {};
    return "; the disk is full (" + std::to_string(freeBytes / 1024) + " KiB free)";
}

// A connection that could not switch to WAL may have made an empty -wal and a -shm beside the
// file on its way; they hold nothing, and left there they would make every later look read
// "through" an empty log. Only files this open made are removed.
void removeWhatTheOpenMade(const fs::path& path, bool hadWal, bool hadShm) {
    std::error_code ec;
    const fs::path wal = withSuffix(path, "-wal"), shm = withSuffix(path, "-shm");
    bool walRemains = present(wal);
    if (!hadWal && walRemains && fs::file_size(wal, ec) == 0 && !ec) walRemains = !fs::remove(wal, ec);
    if (!hadShm && !walRemains) fs::remove(shm, ec);  // an index of no log
}

}  // namespace

fs::path StoreFile::moveAside(const fs::path& path) {
    static constexpr std::string_view kCompanions[] = {"", "-wal", "-shm", "-journal"};
    const std::string stamp = localStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string suffix = ".corrupt-" + stamp;
        if (attempt > 1) suffix += "-" + std::to_string(attempt);
        const fs::path target = withSuffix(path, suffix);
        bool taken = false;
        for (std::string_view c : kCompanions) taken = taken || present(withSuffix(target, c));
        if (taken) continue;
        for (std::string_view c : kCompanions) {
            const fs::path from = withSuffix(path, c);
            if (!present(from)) continue;
            const int err = renameNoReplace(from, withSuffix(target, c));
            if (err == EEXIST && c.empty()) break;  // someone took the name just now: next one
            if (err != 0) {
                log::error("store: could not move ", from.string(), " aside: ", std::strerror(err));
                return {};
            }
        }
        if (present(path)) continue;
        rollBackKeptCopy(target);
        return target;
    }
    log::error("store: could not find a free name to move ", path.string(), " aside");
    return {};
}

// A hot rollback journal holds the pages an unfinished transaction overwrote; the kept copy
// is only whole once they are put back. Opening it once and reading does that. With a WAL
// beside it too, the copy is kept byte for byte instead: a close would checkpoint the WAL.
void StoreFile::rollBackKeptCopy(const fs::path& kept) {
    if (!present(withSuffix(kept, "-journal")) || present(withSuffix(kept, "-wal"))) return;
    int rc = SQLITE_OK;
    sqlite3* db = openConnection(kept, SQLITE_OPEN_READWRITE, rc);
    if (db) {
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        rc = querySingle(db, "SELECT count(*) FROM sqlite_master").rc;
        sqlite3_close(db);
    }
    if (rc == SQLITE_OK && !present(withSuffix(kept, "-journal")))
        log::info("store: rolled the kept copy ", kept.string(), " back to its last whole transaction");
    else
        log::warn("store: the kept copy ", kept.string(), " could not be rolled back (", describe(nullptr, rc),
                  "); it is kept byte for byte with its -journal");
}

bool StoreFile::loadReadOnly(const fs::path& path, StoreValueMap& values) {
    values.clear();
    if (!present(path)) return false;
    LookMode mode = lookModeFor(path);
    if (mode == LookMode::RollBack) return false;  // the bytes are half a transaction until rolled back
    Finding finding = look(path, mode, &values);
    if (finding.verdict == Verdict::Unreadable && mode == LookMode::ReadOnly) {
        // The -wal cannot be read through without a -shm beside it; the main file alone is
        // the save as of its last checkpoint, which beats nothing.
        finding = look(path, LookMode::Immutable, &values);
        if (finding.verdict == Verdict::Ours)
            log::warn("store: ", path.string(), ": its -wal cannot be read here; loaded the save as of its last ",
                      "checkpoint");
    }
    if (finding.verdict == Verdict::Ours) return true;
    values.clear();
    log::warn("store: ", path.string(), " cannot be read (", finding.why, ")");
    return false;
}

std::unique_ptr<StoreFile> StoreFile::open(const fs::path& path, StoreValueMap& values, bool& retryLater) {
    values.clear();
    retryLater = false;
    const std::string name = path.string();
    auto keptInMemory = [&](const std::string& why) {
        log::error("store: ", name, " cannot be used now (", why, "); it is left where it is, the game plays from ",
                   "memory and progress cannot be saved",
                   retryLater ? " until it can be written again (tried again at the next save)" : " this session");
        return nullptr;
    };
    if (present(path)) {
        const Finding finding = look(path, lookModeFor(path), nullptr);
        std::string why = finding.why;
        switch (finding.verdict) {
            case Verdict::Ours: {
                if (::access(path.c_str(), W_OK) != 0) {
                    loadReadOnly(path, values);
                    log::warn("store: ", name, " is read-only; its values are loaded but progress will not be ",
                              "saved this session");
                    return nullptr;
                }
                int rc = SQLITE_OK;
                const bool hadWal = present(withSuffix(path, "-wal")), hadShm = present(withSuffix(path, "-shm"));
                sqlite3* db = openConnection(path, SQLITE_OPEN_READWRITE, rc);
                std::unique_ptr<StoreFile> file(db ? new StoreFile(db) : nullptr);
                if (!db) why = describe(nullptr, rc);
                if (db && configure(db, rc, why) && (rc = loadValues(db, values, path)) == SQLITE_OK &&
                    file->prepareStatements())
                    return file;
                if (db && rc != SQLITE_OK && why.empty()) why = describe(db, rc);
                file.reset();
                if (isBusy(rc)) {
                    values.clear();
                    log::warn("store: ", name, " is in use by another process (", why, "); progress will not be ",
                              "saved this session");
                    return nullptr;
                }
                // It passed its checks, so it is healthy; what failed is the machine (most
                // often a full disk refusing the -shm). Play from what can be read of it.
                removeWhatTheOpenMade(path, hadWal, hadShm);
                retryLater = loadReadOnly(path, values);
                if (!retryLater) values.clear();
                return keptInMemory(why + diskNote(path));
            }
            case Verdict::Unreadable:
                retryLater = loadReadOnly(path, values);
                return keptInMemory(why + diskNote(path));
            case Verdict::InUse:
                log::warn("store: ", name, " is in use by another process (", why, "); progress will not be ",
                          "saved this session");
                return nullptr;
            case Verdict::Newer:
                log::warn("store: ", name, " was written by a newer version of the game (", why,
                          "); it is left untouched and progress will not be saved this session");
                return nullptr;
            case Verdict::NotOurs: {
                const fs::path aside = moveAside(path);
                if (aside.empty()) {
                    log::error("store: ", name, " is not a usable store (", why, ") and could not be moved aside; ",
                               "progress will not be saved this session");
                    return nullptr;
                }
                log::warn("store: ", name, " is not a usable store (", why, "); moved it aside to ", aside.string(),
                          " and starting fresh");
                break;
            }
        }
    } else if (present(withSuffix(path, "-wal")) || present(withSuffix(path, "-shm")) ||
               present(withSuffix(path, "-journal"))) {
        // A journal without its database would be replayed into the new file; keep it aside.
        const fs::path aside = moveAside(path);
        if (aside.empty()) {
            log::error("store: leftover journal of ", name, " could not be moved aside; progress will not be ",
                       "saved this session");
            return nullptr;
        }
        log::warn("store: moved a leftover journal of ", name, " (no database beside it) aside to ", aside.string());
    }

    // Nothing is there now, so what is in memory is all there is: a failure here may be
    // retried at each save without losing anything.
    std::string why;
    int rc = createInPlace(path, why);
    if (rc != SQLITE_OK) {
        retryLater = !isBusy(rc);
        if (!retryLater) {
            log::error("store: cannot create ", name, " (", why, "); progress will not be saved this session");
            return nullptr;
        }
        return keptInMemory("cannot create it: " + why + diskNote(path));
    }
    sqlite3* db = openConnection(path, SQLITE_OPEN_READWRITE, rc);
    if (!db) {
        retryLater = true;
        return keptInMemory(describe(nullptr, rc) + diskNote(path));
    }
    std::unique_ptr<StoreFile> file(new StoreFile(db));
    if (!configure(db, rc, why) || !file->prepareStatements()) {
        if (why.empty()) why = describe(db, sqlite3_errcode(db));
        retryLater = !isBusy(rc);
        file.reset();
        removeWhatTheOpenMade(path, false, false);
        return keptInMemory(why + diskNote(path));
    }
    log::info("store: created ", name);
    return file;
}

StoreFile::~StoreFile() {
    // Statements first: a connection with live statements would not close.
    begin_ = {};
    commit_ = {};
    rollback_ = {};
    upsert_ = {};
    erase_ = {};
    eraseAll_ = {};
    sqlite3_close(db_);
}

bool StoreFile::prepareStatements() {
    struct Entry {
        SqlStatement* stmt;
        std::string_view sql;
    };
    const Entry entries[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO prefs(key, type, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&eraseAll_, "DELETE FROM prefs"},
    };
    for (const Entry& e : entries) {
        const int rc = e.stmt->prepare(db_, e.sql);
        if (rc != SQLITE_OK) {
            log::error("store: cannot prepare '", e.sql, "': ", describe(db_, rc));
            return false;
        }
    }
    return true;
}

bool StoreFile::exec(SqlStatement& stmt) {
    const int rc = stmt.step();
    const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok) lastError_ = describe(db_, rc);  // before reset, which may touch the message
    stmt.reset();
    return ok;
}

bool StoreFile::write(bool clearAll, const std::vector<Change>& changes, uint64_t& rowsChanged) {
    if (!exec(begin_)) {
        log::error("store: flush failed, cannot start a transaction: ", lastError_, "; will retry at the next flush");
        return false;
    }
    uint64_t rows = 0;
    auto fail = [&](std::string_view key) {
        const std::string why = lastError_;
        if (!sqlite3_get_autocommit(db_)) exec(rollback_);
        log::error("store: flush failed", key.empty() ? "" : " at key '", key, key.empty() ? "" : "'", ": ", why,
                   "; nothing of it was written, will retry at the next flush");
        return false;
    };
    if (clearAll) {
        if (!exec(eraseAll_)) return fail({});
        rows += static_cast<uint64_t>(sqlite3_changes64(db_));
    }
    for (const Change& c : changes) {
        SqlStatement& stmt = c.value ? upsert_ : erase_;
        stmt.bindText(1, c.key);
        if (c.value) {
            if (const auto* i = std::get_if<int32_t>(c.value)) {
                stmt.bindText(2, kTypeInt);
                stmt.bindInt64(3, *i);
            } else if (const auto* f = std::get_if<float>(c.value)) {
                stmt.bindText(2, kTypeFloat);
                stmt.bindInt64(3, std::bit_cast<uint32_t>(*f));
            } else {
                stmt.bindText(2, kTypeString);
                stmt.bindText(3, std::get<std::string>(*c.value));
            }
        }
        if (!exec(stmt)) return fail(c.key);
        rows += static_cast<uint64_t>(sqlite3_changes64(db_));
    }
    if (!exec(commit_)) return fail({});
    rowsChanged = rows;
    return true;
}

}  // namespace engine
