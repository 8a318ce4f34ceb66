// Cost of the store's flush in the three cases the game hits: nothing dirty (every frame while
// nothing changed), one key (a coin or a flag), a hundred keys (a scene saving its state).
// Besides time, each reports the bytes the process wrote per flush, read from /proc/self/io:
// wchar (bytes handed to write calls) and write_bytes (bytes sent toward the disk), plus the
// growth of the store's files. The data folder is a temporary folder under $TMPDIR (or
// ZUZU_BENCH_DIR), so the figures include whatever syncing the store's pragmas ask of that disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace {
namespace fs = std::filesystem;

struct IoCounters {
    long long wchar = 0;
    long long writeBytes = 0;
};

IoCounters readIo() {
    IoCounters io;
    std::ifstream in("/proc/self/io");
    std::string name;
    long long value = 0;
    while (in >> name >> value) {
        if (name == "wchar:") io.wchar = value;
        if (name == "write_bytes:") io.writeBytes = value;
    }
    return io;
}

long long storeFilesSize(const fs::path& file) {
    long long total = 0;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code ec;
        const auto size = fs::file_size(fs::path(file) += suffix, ec);
        if (!ec) total += static_cast<long long>(size);
    }
    return total;
}

class BenchDir {
public:
    BenchDir() {
        const char* base = std::getenv("ZUZU_BENCH_DIR");
        std::string tmpl = ((base ? fs::path(base) : fs::temp_directory_path()) / "zuzu-store-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A store holding what a played game holds: meters, flags, coins, a name, catalogue keys.
std::unique_ptr<engine::Store> openFilledStore(const fs::path& dir) {
    engine::log::setSink([](engine::LogLevel, std::string_view) {});
    auto store = engine::Store::open(dir);
    engine::log::setSink({});
    for (int i = 0; i < 200; ++i) store->setInt("item" + std::to_string(i), i % 2);
    for (const char* meter : {"happyvalue", "kitchenvalue", "wcvalue", "sleepvalue", "beautyvalue"})
        store->setFloat(meter, 50.f);
    store->setString("Name", "Zuzu");
    store->flush();
    return store;
}

void runFlushes(benchmark::State& state, int dirtyKeys) {
    BenchDir dir;
    if (dir.path().empty()) {
        state.SkipWithError("cannot make a data folder");
        return;
    }
    auto store = openFilledStore(dir.path());
    if (!store->isPersistent()) {
        state.SkipWithError("store is not persistent");
        return;
    }
    const auto transactionsBefore = store->stats().transactions;
    const long long sizeBefore = storeFilesSize(store->filePath());
    const IoCounters before = readIo();
    int value = 0;
    for (auto _ : state) {
        ++value;
        for (int k = 0; k < dirtyKeys; ++k) store->setInt("item" + std::to_string(k), value);
        store->flush();
    }
    const IoCounters after = readIo();
    using benchmark::Counter;
    state.counters["wchar_per_flush"] =
        Counter(static_cast<double>(after.wchar - before.wchar), Counter::kAvgIterations);
    state.counters["disk_bytes_per_flush"] =
        Counter(static_cast<double>(after.writeBytes - before.writeBytes), Counter::kAvgIterations);
    state.counters["file_growth_per_flush"] =
        Counter(static_cast<double>(storeFilesSize(store->filePath()) - sizeBefore), Counter::kAvgIterations);
    state.counters["transactions_per_flush"] =
        Counter(static_cast<double>(store->stats().transactions - transactionsBefore), Counter::kAvgIterations);
}

void BM_FlushNothingDirty(benchmark::State& state) { runFlushes(state, 0); }
void BM_FlushOneDirtyKey(benchmark::State& state) { runFlushes(state, 1); }
void BM_FlushHundredDirtyKeys(benchmark::State& state) { runFlushes(state, 100); }

BENCHMARK(BM_FlushNothingDirty);
BENCHMARK(BM_FlushOneDirtyKey)->UseRealTime();
BENCHMARK(BM_FlushHundredDirtyKeys)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
