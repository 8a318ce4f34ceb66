// What the store does with the files and folders it finds: bad files are moved aside (never
// deleted), folders that cannot be written give a store in memory, and files that are fine
// but not usable now (locked, newer) are left exactly as they are.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/store/Store.h"
#include "tests/engine/store/StoreTestSupport.h"

namespace engine {
namespace {
using namespace testing_support;

// The tests put a folder into a given state, open it with Store::open, and then compare the log
// lines, isPersistent() and the bytes left on disk with what is expected. A LogCatcher holds just
// the lines logged while it is alive, so it is built right before the open it watches. Expected
// bytes are read before that open, because opening may rename the file. Where a file is reopened
// or compared after writes, the store is reset first, so that whatever closing does to the file is
// covered too.
const char* kFile = "prefs.sqlite3";

// The moved-aside main files (their -wal/-shm companions left out).
std::vector<fs::path> asideFiles(const fs::path& dir) {
    std::vector<fs::path> out;
    // The prefix includes ".corrupt-", so the live prefs.sqlite3 and its own journals are not
    // counted.
    for (const auto& p : filesStartingWith(dir, "prefs.sqlite3.corrupt-"))
        if (!p.string().ends_with("-wal") && !p.string().ends_with("-shm")) out.push_back(p);
    return out;
}

// A valid store holding `count` keys, closed so everything is in the main file.
void makeStore(const fs::path& dir, int count) {
    auto store = Store::open(dir);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(store->isPersistent());
    // 400 keys give 80,000 bytes of values, about 20 pages of 4096 bytes, enough for the tests
    // that damage a page in the middle. The fill letter repeats after 26 keys: key0 and key26 both
    // hold 'a's.
    for (int i = 0; i < count; ++i) store->setString("key" + std::to_string(i), std::string(200, 'a' + i % 26));
    store->flush();
}

// A fixed seed gives the same bytes on every run, so a failure can be repeated. Different seeds
// give different contents, which lets a test tell by content which file ended up where.
std::string randomBytes(size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string out(n, '\0');
    for (char& c : out) c = static_cast<char>(rng());
    return out;
}

// The name labels failures of the row. The make function gets a new empty folder and has to leave
// a kFile in it, because the loop reads that file next.
struct BadFile {
    const char* name;
    std::function<void(const fs::path& dir)> make;
};

// Each row leaves a bad prefs.sqlite3; the store must keep it byte for byte under an aside
// name and start an empty store that works.
TEST(StoreFile, BadFilesAreMovedAsideAndAFreshStoreStarts) {
    const BadFile cases[] = {
        {"random bytes", [](const fs::path& d) { writeBytes(d / kFile, randomBytes(8192, 1)); }},
        {"empty file", [](const fs::path& d) { writeBytes(d / kFile, ""); }},
        {"another program's database",
         [](const fs::path& d) {
             execSql(d / kFile, "CREATE TABLE notes(id INTEGER, body TEXT); INSERT INTO notes VALUES (1, 'mine');");
         }},
        {"tables named like ours, other marker",
         [](const fs::path& d) {
             execSql(d / kFile,
                     "CREATE TABLE meta(name TEXT PRIMARY KEY, value); INSERT INTO meta VALUES ('format', 'other');"
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value);");
         }},
        {"truncated store",
         [](const fs::path& d) {
             makeStore(d, 400);
             std::string bytes = readBytes(d / kFile);
             ASSERT_GT(bytes.size(), 3 * 4096u);
             writeBytes(d / kFile, bytes.substr(0, bytes.size() / 2 + 100));
         }},
        {"store with a damaged page",
         [](const fs::path& d) {
             makeStore(d, 400);
             std::string bytes = readBytes(d / kFile);
             const std::string noise = randomBytes(4096, 2);
             bytes.replace(bytes.size() / 4096 / 2 * 4096, noise.size(), noise);
             writeBytes(d / kFile, bytes);
         }},
        {"header only", [](const fs::path& d) { writeBytes(d / kFile, std::string("SQLite format 3\0", 16)); }},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir.path());
        if (::testing::Test::HasFatalFailure()) return;
        const std::string original = readBytes(dir.path() / kFile);

        LogCatcher logs;
        auto store = Store::open(dir.path());
        EXPECT_TRUE(logs.contains("moved it aside")) << logs.all();
        ASSERT_TRUE(store->isPersistent()) << logs.all();
        EXPECT_TRUE(store->keys().empty());

        const auto aside = asideFiles(dir.path());
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readBytes(aside[0]), original);
        EXPECT_TRUE(logs.contains(aside[0].string())) << logs.all();

        store->setInt("Coins", 50);
        store->flush();
        store.reset();
        LogCatcher second;
        auto again = Store::open(dir.path());
        EXPECT_FALSE(second.contains("aside")) << second.all();
        EXPECT_EQ(again->getInt("Coins"), 50);
        EXPECT_EQ(asideFiles(dir.path()).size(), 1u);
    }
}

TEST(StoreFile, JournalsGoAlongAndNoAsideFileIsEverReplaced) {
    TempDir dir;
    const fs::path file = dir.path() / kFile;
    std::vector<std::string> originals;
    for (unsigned round = 0; round < 3; ++round) {
        const std::string bytes = randomBytes(5000, 10 + round);
        const std::string wal = randomBytes(3000, 20 + round);
        writeBytes(file, bytes);
        writeBytes(fs::path(file) += "-wal", wal);
        originals.push_back(bytes);
        auto store = Store::open(dir.path());
        EXPECT_TRUE(store->isPersistent());
        store.reset();
        // Let the next round find a fresh-looking store file gone: make it bad again.
        fs::remove(file);
        fs::remove(fs::path(file) += "-wal");
        fs::remove(fs::path(file) += "-shm");
        // The moved journal sits beside its database, under the same aside name.
        bool found = false;
        for (const auto& p : filesStartingWith(dir.path(), "prefs.sqlite3.corrupt-"))
            if (readBytes(p) == wal)
                found = fs::exists(p.string().substr(0, p.string().size() - 4)) && p.string().ends_with("-wal");
        EXPECT_TRUE(found) << "round " << round;
    }
    // Three rounds, most likely within one second: three distinct aside files, none lost.
    std::vector<std::string> kept;
    for (const auto& p : asideFiles(dir.path())) kept.push_back(readBytes(p));
    ASSERT_EQ(kept.size(), 3u);
    for (const std::string& o : originals) EXPECT_NE(std::find(kept.begin(), kept.end(), o), kept.end());
}

// The hardest case for "never delete": the last flushes live only in the WAL (the process was
// killed) and the main file is damaged. Both must be kept aside exactly as they were: SQLite
// left to itself would checkpoint the WAL into the bad file or delete it on close.
TEST(StoreFile, ADamagedStoreKeepsItsJournalByteForByte) {
    TempDir dir;
    const fs::path file = dir.path() / kFile;
    makeStore(dir.path(), 400);
    // makeStore has closed its connection by now. An SQLite connection must not be carried across
    // a fork, so the child opens its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = Store::open(dir.path());
        store->setInt("Coins", 999);
        store->flush();
        raise(SIGKILL);
        // Reached only if raise fails; _exit keeps the child from running the rest of the tests.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // stampOf gives size -1 for an absent file, so this demands a journal that exists and is not
    // empty. Without it the test would prove nothing.
    ASSERT_GT(stampOf(fs::path(file) += "-wal").size, 0);
    std::string bytes = readBytes(file);
    // Offset 8192 is the start of the third page; the header page stays good, so the damage does
    // not show in the first bytes.
    bytes.replace(2 * 4096, 4096, randomBytes(4096, 4));
    writeBytes(file, bytes);
    const std::string wal = readBytes(fs::path(file) += "-wal");

    LogCatcher logs;
    auto store = Store::open(dir.path());
    EXPECT_TRUE(logs.contains("moved it aside")) << logs.all();
    const auto aside = asideFiles(dir.path());
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
    EXPECT_TRUE(readBytes(aside[0]) == bytes) << "main file changed";
    // SQLite finds a journal by its database's name plus "-wal", so the pair can be opened
    // together later only if the names still match.
    const fs::path asideWal = aside[0].string() + "-wal";
    ASSERT_TRUE(fs::exists(asideWal));
    EXPECT_TRUE(readBytes(asideWal) == wal) << "journal changed";
    EXPECT_TRUE(store->keys().empty());
}

// A journal left in place would sit beside the new database under the name SQLite expects for that
// database's own WAL.
TEST(StoreFile, ALeftoverJournalWithoutItsDatabaseIsMovedAside) {
    TempDir dir;
    const std::string wal = randomBytes(4000, 3);
    writeBytes(dir.path() / "prefs.sqlite3-wal", wal);
    LogCatcher logs;
    auto store = Store::open(dir.path());
    EXPECT_TRUE(store->isPersistent());
    EXPECT_TRUE(logs.contains("leftover journal")) << logs.all();
    // asideFiles would drop this file because of its "-wal" ending, so the unfiltered list is
    // used.
    const auto aside = filesStartingWith(dir.path(), "prefs.sqlite3.corrupt-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(aside[0].string().ends_with("-wal"));
    EXPECT_EQ(readBytes(aside[0]), wal);
}

TEST(StoreFile, AStoreFromANewerVersionIsLeftUntouched) {
    TempDir dir;
    makeStore(dir.path(), 3);
    execSql(dir.path() / kFile, "UPDATE meta SET value = 2 WHERE name = 'version'");
    const std::string before = readBytes(dir.path() / kFile);
    LogCatcher logs;
    auto store = Store::open(dir.path());
    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(logs.contains("newer version")) << logs.all();
    store->setInt("Coins", 1);
    store->flush();
    // Closing comes before the comparison, so a write made on close would be noticed too.
    store.reset();
    EXPECT_EQ(readBytes(dir.path() / kFile), before);
    EXPECT_TRUE(filesStartingWith(dir.path(), "prefs.sqlite3.corrupt-").empty());
}

TEST(StoreFile, AStoreLockedByAnotherProcessIsLeftUntouched) {
    TempDir dir;
    makeStore(dir.path(), 3);
    const fs::path file = dir.path() / kFile;
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                           "UPDATE prefs SET value = 'x' WHERE key = 'key0';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    LogCatcher logs;
    auto store = Store::open(dir.path());
    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(logs.contains("in use by another process")) << logs.all();
    EXPECT_TRUE(filesStartingWith(dir.path(), "prefs.sqlite3.corrupt-").empty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    store.reset();
    auto again = Store::open(dir.path());
    EXPECT_TRUE(again->isPersistent());
    EXPECT_EQ(again->keys().size(), 3u);
}

TEST(StoreFile, RowsThatBreakTheLayoutAreSkippedNotFatal) {
    TempDir dir;
    makeStore(dir.path(), 2);
    // 4294967296 is 2^32, too big for a 32-bit int; 'ten' is text in an int row; 'blob' is not one
    // of the store's types. Just the Coins row is expected to load, next to the two keys from
    // makeStore.
    execSql(dir.path() / kFile,
            "INSERT INTO prefs VALUES ('big', 'int', 4294967296), ('word', 'int', 'ten'),"
            " ('neg', 'float', -1), ('odd', 'blob', 1), ('Coins', 'int', 75);");
    LogCatcher logs;
    auto store = Store::open(dir.path());
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"Coins", "key0", "key1"}));
    EXPECT_EQ(store->getInt("Coins"), 75);
    EXPECT_TRUE(logs.contains("'word' has an unreadable value")) << logs.all();
}

TEST(StoreFile, AMissingFolderIsCreated) {
    TempDir dir;
    const fs::path deep = dir.path() / "xdg" / "zuzu" / "data";
    auto store = Store::open(deep);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_EQ(store->filePath(), deep / kFile);
    store->setInt("Coins", 5);
    store->flush();
    EXPECT_TRUE(fs::exists(deep / kFile));
}

// A folder "under" a regular file cannot be made by anyone, root included.
TEST(StoreFile, AnUnusableFolderGivesAStoreInMemory) {
    TempDir dir;
    writeBytes(dir.path() / "plainfile", "not a folder");
    // The first path has a regular file as its parent, the second is the regular file itself.
    for (const fs::path& p : {dir.path() / "plainfile" / "sub", dir.path() / "plainfile"}) {
        LogCatcher logs;
        auto store = Store::open(p);
        EXPECT_FALSE(store->isPersistent());
        EXPECT_TRUE(store->filePath().empty());
        EXPECT_TRUE(logs.contains("is not writable")) << logs.all();
        EXPECT_TRUE(logs.contains("progress will not be saved this session")) << logs.all();
        store->setInt("Coins", 7);
        store->flush();
        EXPECT_EQ(store->getInt("Coins"), 7);
    }
    EXPECT_EQ(readBytes(dir.path() / "plainfile"), "not a folder");
}

TEST(StoreFile, AReadOnlyFolderGivesAStoreInMemory) {
    TempDir dir;
    const fs::path data = dir.path() / "data";
    // Store::open creates the data folder on the way.
    makeStore(data, 2);
    // This replaces the mode with read and enter for everybody. The database file stays writable,
    // but SQLite could not create its -wal and -shm files beside it. TempDir gives the owner's
    // bits back before it removes the folder.
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    if (access(data.c_str(), W_OK) == 0) {
        // root, or a file system that ignores the bits: the folder is writable after all.
        GTEST_SKIP() << "permission bits do not stop this user from writing (running as root?)";
    }
    LogCatcher logs;
    auto store = Store::open(data);
    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(logs.contains("is not writable")) << logs.all();
    EXPECT_TRUE(filesStartingWith(data, "prefs.sqlite3.corrupt-").empty());
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {
using namespace testing_support;

TEST(StoreFile, AReadOnlyStoreIsReadButNotWrittenOrMoved) {
    TempDir dir;
    {
        // The inner scope closes the store before the file is made read-only, so the value is in
        // the main file by then.
        auto store = Store::open(dir.path());
        store->setInt("Coins", 42);
        store->flush();
    }
    const fs::path file = dir.path() / "prefs.sqlite3";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    if (access(file.c_str(), W_OK) == 0) GTEST_SKIP() << "permission bits do not stop this user (running as root?)";
    const std::string before = readBytes(file);
    LogCatcher logs;
    auto store = Store::open(dir.path());
    EXPECT_FALSE(store->isPersistent());
    // Unlike the newer and locked files, a read-only file still supplies its values; later writes
    // stay in memory.
    EXPECT_EQ(store->getInt("Coins"), 42);
    EXPECT_TRUE(logs.contains("read-only")) << logs.all();
    store->setInt("Coins", 1);
    store->flush();
    store.reset();
    EXPECT_EQ(readBytes(file), before);
    EXPECT_TRUE(filesStartingWith(dir.path(), "prefs.sqlite3.corrupt-").empty());
}

}  // namespace
}  // namespace engine
