// Values, dirty tracking, flushing and persistence of the store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/store/Store.h"
#include "tests/engine/store/StoreTestSupport.h"

// GCC says it builds with the address sanitizer by a macro, clang by a feature test.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZUZU_CLANG_ASAN 1
#endif
#endif
#ifndef ZUZU_CLANG_ASAN
#define ZUZU_CLANG_ASAN 0
#endif

namespace engine {
namespace {
using namespace testing_support;

// These tests write through the setters, call flush and compare the getters and the stats
// counters, either on one store or after opening the same folder again. Setters change the values
// in memory and mark keys dirty; flush saves the dirty ones in one transaction, and destroying a
// store saves nothing. Tests of persistence therefore flush, close the store by scope or reset,
// and then reopen. Floats that must match exactly are compared through their bit patterns, because
// == holds for 0 and -0 and fails for NaN with itself.
uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }

TEST(Store, AbsentKeysReadAsTheDefaultTheReadNames) {
    auto store = Store::inMemory();
    EXPECT_EQ(store->getInt("Coins"), 0);
    EXPECT_EQ(store->getInt("Coins", 50), 50);
    EXPECT_EQ(bits(store->getFloat("sleepvalue")), bits(0.f));
    EXPECT_EQ(store->getFloat("sleepvalue", 50.f), 50.f);
    EXPECT_EQ(store->getString("Name"), "");
    EXPECT_EQ(store->getString("Name", "Zuzu"), "Zuzu");
    // The reads above named defaults of 50 and others, yet the key is still absent: a default is
    // returned, not stored.
    EXPECT_FALSE(store->hasKey("Coins"));
    EXPECT_FALSE(store->typeOf("Coins").has_value());
}

// Each row writes one key with one type, then reads it with all three getters: the matching
// one gives the value, the others give their own default and nothing is converted.
TEST(Store, ReadsWithAnotherTypeGiveTheReadsDefault) {
    struct Case {
        const char* key;
        Store::ValueType type;
        int i;
        float f;
        const char* s;
    };
    const Case cases[] = {
        {"Coins", Store::ValueType::Int, 120, 0, ""},           {"flag", Store::ValueType::Int, 1, 0, ""},
        {"happyvalue", Store::ValueType::Float, 0, 73.25f, ""}, {"number-like", Store::ValueType::String, 0, 0, "42"},
        {"float-like", Store::ValueType::String, 0, 0, "1.5"},
    };
    TempDir dir;
    {
        auto store = Store::open(dir.path());
        for (const Case& c : cases) {
            if (c.type == Store::ValueType::Int) store->setInt(c.key, c.i);
            if (c.type == Store::ValueType::Float) store->setFloat(c.key, c.f);
            if (c.type == Store::ValueType::String) store->setString(c.key, c.s);
        }
        store->flush();
    }
    auto fresh = Store::open(dir.path());
    auto memory = Store::inMemory();
    for (const Case& c : cases) {
        if (c.type == Store::ValueType::Int) memory->setInt(c.key, c.i);
        if (c.type == Store::ValueType::Float) memory->setFloat(c.key, c.f);
        if (c.type == Store::ValueType::String) memory->setString(c.key, c.s);
    }
    for (Store* store : {fresh.get(), memory.get()}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(store->typeOf(c.key), c.type);
            EXPECT_EQ(store->getInt(c.key, -7), c.type == Store::ValueType::Int ? c.i : -7);
            EXPECT_EQ(store->getFloat(c.key, -7.5f), c.type == Store::ValueType::Float ? c.f : -7.5f);
            EXPECT_EQ(store->getString(c.key, "dflt"), c.type == Store::ValueType::String ? c.s : "dflt");
        }
    }
    // A key changes type when written with another one; the old type's reads then miss.
    fresh->setString("Coins", "many");
    EXPECT_EQ(fresh->getInt("Coins", 50), 50);
    EXPECT_EQ(fresh->getString("Coins"), "many");
}

TEST(Store, ValuesSurviveReopenBitForBit) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()};
    const float floats[] = {0.f,
                            -0.f,
                            0.1f,
                            50.f,
                            -73.125f,
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::bit_cast<float>(0x7fc00001u),   // NaN with a payload
                            std::bit_cast<float>(0xffbfffffu)};  // negative signalling NaN
    const std::string strings[] = {"",
                                   "local_en",
                                   "Zuzu \xc3\xa9\xe2\x98\x85",
                                   std::string("a\0b", 3),
                                   std::string(100'000, 'x'),
                                   "-8584288867834775808"};
    TempDir dir;
    {
        auto store = Store::open(dir.path());
        ASSERT_TRUE(store->isPersistent());
        for (size_t i = 0; i < std::size(ints); ++i) store->setInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < std::size(floats); ++i) store->setFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < std::size(strings); ++i) store->setString("s" + std::to_string(i), strings[i]);
        store->setInt("", 5);  // even an empty key is a key
        store->setInt("\xe2\x98\x85key", 6);
        store->flush();
    }
    auto store = Store::open(dir.path());
    for (size_t i = 0; i < std::size(ints); ++i) EXPECT_EQ(store->getInt("i" + std::to_string(i), 99), ints[i]);
    for (size_t i = 0; i < std::size(floats); ++i)
        EXPECT_EQ(bits(store->getFloat("f" + std::to_string(i), 99.f)), bits(floats[i])) << i;
    for (size_t i = 0; i < std::size(strings); ++i)
        EXPECT_EQ(store->getString("s" + std::to_string(i), "?"), strings[i]);
    EXPECT_EQ(store->getInt("", 0), 5);
    EXPECT_EQ(store->getInt("\xe2\x98\x85key", 0), 6);
}

TEST(Store, KeysAreSortedAndTyped) {
    auto store = Store::inMemory();
    store->setInt("b", 1);
    store->setString("a", "x");
    store->setFloat("C", 2.f);
    store->setInt("5facemakeup", 3);
    // The order is by byte value, not by alphabet or by insertion: '5' is 0x35, 'C' is 0x43 and
    // 'a' is 0x61, so capitals come before small letters.
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"5facemakeup", "C", "a", "b"}));
    EXPECT_EQ(store->typeOf("a"), Store::ValueType::String);
    EXPECT_EQ(store->typeOf("C"), Store::ValueType::Float);
    store->deleteKey("b");
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"5facemakeup", "C", "a"}));
    store->deleteAll();
    EXPECT_TRUE(store->keys().empty());
}

TEST(Store, InMemoryStoreSavesNowhere) {
    auto store = Store::inMemory();
    EXPECT_FALSE(store->isPersistent());
    EXPECT_TRUE(store->filePath().empty());
    store->setInt("Coins", 10);
    store->flush();
    EXPECT_EQ(store->getInt("Coins"), 10);
    // A flush is counted when it is called, a transaction when something is saved, so a store
    // without a file counts one and zero here.
    EXPECT_EQ(store->stats().flushes, 1u);
    EXPECT_EQ(store->stats().transactions, 0u);
}

TEST(Store, DestroyingWithoutFlushLosesTheUnflushedWrites) {
    TempDir dir;
    {
        auto store = Store::open(dir.path());
        store->setInt("Coins", 50);
        store->setString("Name", "Zuzu");
        store->flush();
        store->setInt("Coins", 75);  // changed, not flushed
        store->deleteKey("Name");    // deleted, not flushed
        store->setInt("level", 2);   // new, not flushed
    }
    auto store = Store::open(dir.path());
    EXPECT_EQ(store->getInt("Coins"), 50);
    EXPECT_EQ(store->getString("Name"), "Zuzu");
    EXPECT_FALSE(store->hasKey("level"));
}

TEST(Store, AKilledProcessKeepsExactlyWhatItFlushed) {
    TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The store is opened after the fork, because an SQLite connection must not be used across
        // one.
        auto store = Store::open(dir.path());
        store->setInt("Coins", 10);
        store->flush();
        store->setInt("Coins", 20);
        store->setFloat("happyvalue", 60.f);
        store->flush();
        store->setInt("Coins", 30);  // never flushed
        raise(SIGKILL);              // no destructor, no close, no checkpoint
        // Runs only if raise fails; the child then ends with code 1, which the signal check in the
        // parent reports.
        _exit(1);
    }
    int status = 0;
    // The parent has to wait until the child is dead, or it would open the files while they are
    // still being written.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    // The flushed state lives only in the WAL now; opening must recover it.
    EXPECT_TRUE(fs::exists(dir.path() / "prefs.sqlite3-wal"));
    LogCatcher logs;
    auto store = Store::open(dir.path());
    EXPECT_TRUE(store->isPersistent()) << logs.all();
    // 20 comes from the second flush. 10 would mean that the journal was recovered only in part,
    // 30 that an unflushed write got out.
    EXPECT_EQ(store->getInt("Coins"), 20);
    EXPECT_EQ(store->getFloat("happyvalue"), 60.f);
    // A journal left by a killed process is normal and must not be taken for damage.
    EXPECT_TRUE(filesStartingWith(dir.path(), "prefs.sqlite3.corrupt").empty());
}

// A purchase writes the coins and the goods with a flush after each; in a batch they reach the
// file in one transaction at its end, so a death in between keeps neither.
TEST(Store, ABatchCommitsItsWritesAsOneTransactionAtItsEnd) {
    TempDir dir;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = Store::open(dir.path());
        store->setInt("Coins", 100);
        store->flush();
        {
            Store::Batch purchase(*store);
            store->setInt("Coins", 70);
            store->flush();  // waits for the batch
            store->setInt("Foodfood3", 1);
            store->flush();
            raise(SIGKILL);  // before the batch's end
        }
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    {
        auto store = Store::open(dir.path());
        EXPECT_EQ(store->getInt("Coins"), 100);
        EXPECT_FALSE(store->hasKey("Foodfood3"));
    }

    auto store = Store::open(dir.path());
    const uint64_t before = store->stats().transactions;
    {
        Store::Batch purchase(*store);
        {
            Store::Batch inner(*store);  // nested: only the outermost commits
            store->setInt("Coins", 70);
            EXPECT_TRUE(store->flush());
        }
        EXPECT_TRUE(store->inBatch());
        EXPECT_EQ(store->stats().transactions, before);
        store->setInt("Foodfood3", 1);
        store->deleteKey("Foodfood4");
    }
    EXPECT_FALSE(store->inBatch());
    EXPECT_EQ(store->stats().transactions, before + 1);
    {
        Store::Batch nothing(*store);  // nothing changed: nothing written
        store->setInt("Coins", 70);
    }
    EXPECT_EQ(store->stats().transactions, before + 1);
    store.reset();
    auto again = Store::open(dir.path());
    EXPECT_EQ(again->getInt("Coins"), 70);
    EXPECT_EQ(again->getInt("Foodfood3"), 1);
}

TEST(Store, FlushWritesOnlyTheDirtyKeys) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    auto store = Store::open(dir.path());
    store->setInt("a", 1);
    store->setInt("b", 2);
    store->setInt("c", 3);
    store->flush();
    // The counters add up over the life of the store, so later checks compare with the running
    // total.
    EXPECT_EQ(store->stats().rowsWritten, 3u);
    EXPECT_EQ(store->stats().transactions, 1u);

    // Change "b" behind the store's back: a flush that rewrote clean keys would undo this.
    execSql(file, "UPDATE prefs SET value = 222 WHERE key = 'b'");
    store->setInt("a", 11);
    store->setInt("c", 3);  // the value it already has: not dirty
    store->flush();
    // Three rows from the first flush plus one for "a" make 4. Setting "c" to 3 again adds none.
    EXPECT_EQ(store->stats().rowsWritten, 4u);
    EXPECT_EQ(store->stats().transactions, 2u);
    store.reset();

    auto again = Store::open(dir.path());
    EXPECT_EQ(again->getInt("a"), 11);
    // 222 is still there, so the second flush did not write "b", whose value in this store was 2.
    EXPECT_EQ(again->getInt("b"), 222);
    EXPECT_EQ(again->getInt("c"), 3);
}

TEST(Store, AFlushWithNothingDirtyTouchesNoFile) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    auto store = Store::open(dir.path());
    store->setFloat("happyvalue", 50.f);
    store->setInt("Coins", 50);
    store->flush();
    store->setFloat("happyvalue", 50.f);  // rewriting the same values dirties nothing
    store->setInt("Coins", 50);

    const Store::Stats before = store->stats();
    const FileStamp db = stampOf(file), wal = stampOf(fs::path(file) += "-wal"),
                    shm = stampOf(fs::path(file) += "-shm");
    ASSERT_GE(wal.size, 0) << "expected a WAL journal";
    const long long written = threadWriteChars();
    for (int i = 0; i < 1000; ++i) store->flush();
    const long long writtenAfter = threadWriteChars();

    EXPECT_EQ(store->stats().flushes, before.flushes + 1000);
    EXPECT_EQ(store->stats().transactions, before.transactions);
    EXPECT_EQ(store->stats().rowsWritten, before.rowsWritten);
    EXPECT_EQ(stampOf(file), db);
    EXPECT_EQ(stampOf(fs::path(file) += "-wal"), wal);
    EXPECT_EQ(stampOf(fs::path(file) += "-shm"), shm);
    if (written >= 0) {
#if defined(__SANITIZE_ADDRESS__) || ZUZU_CLANG_ASAN
        // The address sanitizer probes memory by writing 16-byte records to a pipe of its own,
        // now and then; fewer bytes than flushes still rules out any write per flush.
        EXPECT_LT(writtenAfter - written, 1000) << "bytes written by 1000 idle flushes";
#else
        EXPECT_EQ(writtenAfter - written, 0) << "bytes written by 1000 idle flushes";
#endif
    }

    // And the first real change after that does reach the file.
    store->setInt("Coins", 51);
    store->flush();
    EXPECT_EQ(store->stats().transactions, before.transactions + 1);
    EXPECT_NE(stampOf(fs::path(file) += "-wal"), wal);
}

TEST(Store, DeletesArePersisted) {
    TempDir dir;
    {
        auto store = Store::open(dir.path());
        for (const char* k : {"a", "b", "c", "d"}) store->setInt(k, 1);
        store->flush();
        store->deleteKey("a");
        // Deleting a key that does not exist must do no harm to the flush that follows.
        store->deleteKey("never-there");
        store->flush();
    }
    {
        auto store = Store::open(dir.path());
        EXPECT_EQ(store->keys(), (std::vector<std::string>{"b", "c", "d"}));
        // The clear comes before the write of "c", and the flush must keep that order: clearing
        // last would delete the new row as well.
        store->deleteAll();
        store->setString("c", "after the clear");
        store->flush();
        // This store was opened anew, so its counters began at zero and the four rows of the
        // earlier scope are not included.
        EXPECT_EQ(store->stats().rowsWritten, 3u + 1u);  // three rows cleared, one written
    }
    auto store = Store::open(dir.path());
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(store->getString("c"), "after the clear");
}

TEST(Store, AFailedFlushIsLoggedAndRetriedLater) {
    TempDir dir;
    const fs::path file = dir.path() / "prefs.sqlite3";
    auto store = Store::open(dir.path());
    store->setInt("Coins", 1);
    store->flush();

    // Another connection holds the write lock past the store's wait.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once without changing anything, so the store can
    // still read but cannot commit.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The pending work mixes a change, a clear and a new key. Its net result is a single key,
    // level, with the value 3.
    store->setInt("Coins", 2);
    store->deleteAll();
    store->setInt("level", 3);
    {
        LogCatcher logs;
        store->flush();
        EXPECT_TRUE(logs.contains("flush failed")) << logs.all();
    }
    // Still the 1 from the first flush: a failed transaction is not counted.
    EXPECT_EQ(store->stats().transactions, 1u);
    EXPECT_EQ(store->getInt("level"), 3);  // the map is unaffected
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // Nothing was set since the failure, so this flush has work to do only if the failed one kept
    // its dirty marks.
    store->flush();
    EXPECT_EQ(store->stats().transactions, 2u);
    store.reset();
    auto again = Store::open(dir.path());
    // Coins was saved by the first flush, so its absence shows that the pending clear was retried
    // along with the new key.
    EXPECT_EQ(again->keys(), (std::vector<std::string>{"level"}));
    EXPECT_EQ(again->getInt("level"), 3);
}

}  // namespace
}  // namespace engine
