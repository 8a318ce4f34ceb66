// The store under the faults of a real machine and a hostile user: a full disk, read-only
// folders and files, a hot rollback journal, a death while the first file is being made. A
// healthy save is never moved aside for any of them, and nothing is created beside a save
// that is only looked at.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/store/Store.h"
#include "engine/store/StoreFile.h"
#include "tests/engine/store/FaultVfs.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {
using namespace testing_support;

const char* kStoreFile = "prefs.sqlite3";

std::vector<fs::path> asideCopies(const fs::path& dir) { return filesStartingWith(dir, "prefs.sqlite3.corrupt-"); }

void makeStoreWithCoins(const fs::path& dir, int coins) {
    auto store = Store::open(dir);
    ASSERT_TRUE(store->isPersistent());
    store->setInt("Coins", coins);
    store->setString("Name", "Zuzu");
    ASSERT_TRUE(store->flush());
}

// Leaves the last flush (Coins = coins) only in the -wal, as a killed game does.
void killAfterFlush(const fs::path& dir, int coins) {
    fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = Store::open(dir);
        store->setInt("Coins", coins);
        store->flush();
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(StoreFault, AFullDiskKeepsAHealthySaveWherePlaysFromItAndSavesOnceItCan) {
    struct Case {
        const char* name;
        bool walInFile;   // the last flushes sit in a -wal (the game was killed)
        bool failShm;     // the -shm cannot be made
        bool failWrites;  // nothing can be written
        int coinsSeen;    // what the game plays with while the disk is full
        int coinsAfter;   // what the file holds after the disk frees up and a flush
    };
    const Case cases[] = {
        {"the -shm is refused", false, true, false, 42, 42},
        {"the -shm is refused beside a -wal", true, true, false, 42, 43},
        {"every write is refused", false, false, true, 42, 42},
        {"every write and the -shm are refused", false, true, true, 42, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir.path() / kStoreFile;
        makeStoreWithCoins(dir.path(), 42);
        if (c.walInFile) killAfterFlush(dir.path(), 43);
        const std::string before = readBytes(file);
        std::unique_ptr<Store> store;
        {
            FaultVfs vfs;
            vfs.failShm = c.failShm;
            vfs.failWrites = c.failWrites;
            LogCatcher logs;
            store = Store::open(dir.path());
            store->setReopenInterval(0);
            EXPECT_TRUE(asideCopies(dir.path()).empty()) << logs.all();
            EXPECT_EQ(readBytes(file), before);
            EXPECT_EQ(store->getInt("Coins"), c.coinsSeen) << logs.all();
            EXPECT_EQ(store->getString("Name"), "Zuzu");
            store->setInt("level", 7);
            EXPECT_FALSE(store->flush()) << logs.all();
            if (c.failShm) EXPECT_TRUE(logs.contains("progress cannot be saved")) << logs.all();
            else EXPECT_TRUE(logs.contains("flush failed")) << logs.all();
            EXPECT_EQ(store->getInt("level"), 7);
        }
        // The disk has room again: the next flush writes what waited.
        EXPECT_TRUE(store->flush());
        EXPECT_TRUE(store->isPersistent());
        store.reset();
        auto again = Store::open(dir.path());
        EXPECT_EQ(again->getInt("level"), 7);
        EXPECT_EQ(again->getInt("Coins"), c.coinsAfter);
        EXPECT_TRUE(asideCopies(dir.path()).empty());
    }
}

// A file SQLite cannot even start on when the disk is full: a fresh install. The game plays
// from memory and the first flush after the disk frees up writes everything.
TEST(StoreFault, AStoreThatCannotBeCreatedIsCreatedAtTheNextFlushWithEverything) {
    TempDir dir;
    std::unique_ptr<Store> store;
    {
        FaultVfs vfs;
        vfs.failWrites = true;
        store = Store::open(dir.path());
        store->setReopenInterval(0);
        EXPECT_FALSE(store->isPersistent());
        store->setInt("Coins", 60);
        EXPECT_FALSE(store->flush());
        store->setString("Name", "Mo");
        EXPECT_FALSE(store->flush());
    }
    EXPECT_FALSE(fs::exists(dir.path() / kStoreFile)) << "a half-made store was left in place";
    EXPECT_TRUE(store->flush());
    store.reset();
    auto again = Store::open(dir.path());
    EXPECT_EQ(again->getInt("Coins"), 60);
    EXPECT_EQ(again->getString("Name"), "Mo");
    EXPECT_TRUE(asideCopies(dir.path()).empty());
}

// Dies at every write, sync and file creation of the very first start in turn; the next
// start must find no store or a whole one, and never move anything aside.
TEST(StoreFault, ADeathDuringTheFirstCreationNeverLeavesAFileThatLooksDamaged) {
    int killedAt = 0;
    for (int n = 0; n < 200; ++n) {
        TempDir dir;
        fflush(stdout);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultVfs vfs;
            vfs.killAtOp = n;
            auto store = Store::open(dir.path());
            _exit(store->isPersistent() ? 0 : 2);
        }
        int status = 0;
        waitpid(child, &status, 0);
        LogCatcher logs;
        auto store = Store::open(dir.path());
        EXPECT_TRUE(store->isPersistent()) << "killed at op " << n << "\n" << logs.all();
        EXPECT_TRUE(asideCopies(dir.path()).empty()) << "killed at op " << n << "\n" << logs.all();
        store->setInt("Coins", 5);
        EXPECT_TRUE(store->flush());
        if (WIFEXITED(status)) {
            EXPECT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        killedAt = n + 1;
    }
    EXPECT_GT(killedAt, 3) << "the creation should have several points to die at";
}

// A rollback journal of an unfinished transaction, as a killed writer of a rollback-mode
// database leaves it.
void makeHotJournal(const fs::path& file) {
    execSql(file,
            "CREATE TABLE notes(body TEXT); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
            "WHERE i < 2000) INSERT INTO notes SELECT printf('%.200c', 'a') FROM n;");
    fflush(stdout);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        // A tiny cache makes SQLite write changed pages into the file before the commit.
        sqlite3_exec(db, "PRAGMA cache_size = 2; BEGIN; UPDATE notes SET body = 'torn';", nullptr, nullptr, nullptr);
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_GT(stampOf(fs::path(file) += "-journal").size, 0);
}

int countRows(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    int out = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        out = sqlite3_column_int(stmt, 0);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

TEST(StoreFault, AHotJournalGoesAsideWithItsFileAndTheKeptCopyIsRolledBack) {
    // Moved aside directly, and through a start that finds the foreign file.
    for (const bool throughOpen : {false, true}) {
        SCOPED_TRACE(throughOpen ? "through Store::open" : "moveAside");
        TempDir dir;
        const fs::path file = dir.path() / kStoreFile;
        makeHotJournal(file);
        if (::testing::Test::HasFatalFailure()) return;
        fs::path kept;
        if (throughOpen) {
            LogCatcher logs;
            auto store = Store::open(dir.path());
            EXPECT_TRUE(store->isPersistent()) << logs.all();
            ASSERT_EQ(asideCopies(dir.path()).size(), 1u) << logs.all();
            kept = asideCopies(dir.path())[0];
            store->setInt("Coins", 1);
            EXPECT_TRUE(store->flush());
        } else {
            kept = StoreFile::moveAside(file);
            ASSERT_FALSE(kept.empty());
            EXPECT_FALSE(fs::exists(file));
        }
        EXPECT_FALSE(fs::exists(fs::path(file) += "-journal")) << "the journal was left for the next file";
        EXPECT_FALSE(fs::exists(fs::path(kept) += "-journal")) << "the kept copy was not rolled back";
        EXPECT_EQ(countRows(kept, "SELECT count(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'"), 1);
        EXPECT_EQ(countRows(kept, "SELECT count(*) FROM notes WHERE body = 'torn'"), 0);
        EXPECT_EQ(countRows(kept, "SELECT count(*) FROM notes"), 2000);
    }
}

// Looking at a save the game then leaves alone must not make a -wal or -shm beside it, nor
// change a byte of it.
TEST(StoreFault, LookingAtASaveThatIsLeftAloneCreatesNothingBesideIt) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    makeStoreWithCoins(data, 42);
    execSql(data / kStoreFile, "UPDATE meta SET value = 2 WHERE name = 'version'");
    const auto names = namesIn(data);
    const std::string bytes = readBytes(data / kStoreFile);
    {
        auto store = Store::open(data);
        EXPECT_FALSE(store->isPersistent());
        store->setInt("Coins", 1);
        EXPECT_FALSE(store->flush());
    }
    EXPECT_EQ(namesIn(data), names) << "a newer save";
    EXPECT_EQ(readBytes(data / kStoreFile), bytes);

    execSql(data / kStoreFile, "UPDATE meta SET value = 1 WHERE name = 'version'");
    const auto names2 = namesIn(data);
    const std::string bytes2 = readBytes(data / kStoreFile);
    asPlainUser(
        dir.path(), [&] { fs::permissions(data / kStoreFile, fs::perms::owner_read | fs::perms::group_read); },
        [&] {
            LogCatcher logs;
            auto store = Store::open(data);
            EXPECT_FALSE(store->isPersistent());
            EXPECT_EQ(store->getInt("Coins"), 42);
            EXPECT_TRUE(logs.contains("read-only")) << logs.all();
            store->setInt("Coins", 1);
            EXPECT_FALSE(store->flush());
            store.reset();
            EXPECT_EQ(namesIn(data), names2) << "a read-only save";
            EXPECT_EQ(readBytes(data / kStoreFile), bytes2);
        });
}

// A data folder the game may not write: the save is played from, read-only, with a -wal's
// last flushes when a -shm is already there to read it through.
TEST(StoreFault, AReadOnlyFolderPlaysFromTheSaveAndSaysItCannotSave) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the last flush in the -wal" : "a cleanly closed save");
        TempDir dir;
        const fs::path data = dir.path() / "data";
        makeStoreWithCoins(data, 42);
        if (killed) killAfterFlush(data, 43);
        const auto names = namesIn(data);
        asPlainUser(
            dir.path(),
            [&] {
                fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                          fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
            },
            [&] {
                ASSERT_NE(access(data.c_str(), W_OK), 0);
                LogCatcher logs;
                auto store = Store::open(data);
                EXPECT_FALSE(store->isPersistent());
                EXPECT_EQ(store->getInt("Coins"), killed ? 43 : 42) << logs.all();
                EXPECT_EQ(store->getString("Name"), "Zuzu");
                EXPECT_TRUE(logs.contains("loaded read-only")) << logs.all();
                EXPECT_TRUE(logs.contains("progress will not be saved")) << logs.all();
                store->setInt("Coins", 1);
                EXPECT_FALSE(store->flush());
                EXPECT_EQ(store->getInt("Coins"), 1);
                store.reset();
                EXPECT_EQ(namesIn(data), names);
            });
    }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {
using namespace testing_support;

size_t linesWith(const LogCatcher& logs, std::string_view text) {
    size_t n = 0;
    for (size_t at = logs.all().find(text); at != std::string::npos; at = logs.all().find(text, at + 1)) ++n;
    return n;
}

// A disk that stays full while the game saves every few seconds: the log says so when saving
// starts failing and once more when it works again, not at every attempt.
TEST(StoreFault, AFlushThatKeepsFailingIsLoggedWhenItStartsAndWhenItRecovers) {
    struct Case {
        const char* name;
        bool failShm;         // the file cannot be opened at all (each flush tries to reopen it)
        const char* failure;  // what the first failure says
    };
    const Case cases[] = {
        {"every write is refused", false, "flush failed"},
        {"the -shm is refused", true, "cannot be used now"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        makeStoreWithCoins(dir.path(), 1);
        LogCatcher logs;
        std::unique_ptr<Store> store;
        {
            FaultVfs vfs;
            vfs.failShm = c.failShm;
            vfs.failWrites = !c.failShm;
            store = Store::open(dir.path());
            store->setReopenInterval(0);
            for (int i = 0; i < 30; ++i) {
                store->setInt("Coins", 100 + i);
                EXPECT_FALSE(store->flush());
            }
        }
        EXPECT_EQ(linesWith(logs, c.failure), 1u) << logs.all();
        EXPECT_TRUE(store->flush()) << logs.all();
        store->setInt("Coins", 7);
        EXPECT_TRUE(store->flush());
        EXPECT_EQ(linesWith(logs, "saving works again after 30 failed attempt(s)"), 1u) << logs.all();
        store.reset();
        EXPECT_EQ(Store::open(dir.path())->getInt("Coins"), 7);
    }
}

// A start that cannot switch the save to its log (the -shm refused, as a full disk does) leaves
// nothing beside the save: no empty -wal or -shm for every later look to read through.
TEST(StoreFault, AStartThatCannotOpenTheSaveLeavesNoEmptyJournalsBeside) {
    TempDir dir;
    makeStoreWithCoins(dir.path(), 42);
    const fs::path file = dir.path() / kStoreFile;
    ASSERT_FALSE(fs::exists(fs::path(file) += "-wal"));
    {
        FaultVfs vfs;
        vfs.failShm = true;
        LogCatcher logs;
        auto store = Store::open(dir.path());
        EXPECT_FALSE(store->isPersistent());
        EXPECT_EQ(store->getInt("Coins"), 42);
        EXPECT_FALSE(logs.contains("-wal cannot be read")) << logs.all();
        EXPECT_FALSE(fs::exists(fs::path(file) += "-wal")) << logs.all();
        EXPECT_FALSE(fs::exists(fs::path(file) += "-shm")) << logs.all();
    }
}

}  // namespace
}  // namespace engine
