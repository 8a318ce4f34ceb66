// One frame of the home scene "Main" with the clock and the five meters, headless; and a
// simulated hour and day of it, reported as game time over wall time. The same day as a whole
// process, start-up included: `zuzu --headless --data-dir DIR --script bench/headless_day.zz`.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "app/AppSetup.h"
#include "engine/platform/GameHost.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Services.h"
#include "engine/store/Store.h"
#include "engine/ui/FrameRenderer.h"

namespace {

struct Game {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zuzu-bench-" + std::to_string(std::random_device{}()));
    std::unique_ptr<engine::GameHost> host;
    Game() {
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = dir;
        c.firstScene = "Main";
        c.settableClock = true;
        host = std::make_unique<engine::GameHost>(c);
        zuzu::setUpHost(*host);
        host->boot();
        // A returning player, so the meters run every frame.
        host->store().setInt("firstlaunchh", 1);
        host->store().setInt("firsttimeenter", 1);
        host->store().flush();
        host->launch();
        for (int i = 0; i < 10; ++i) host->frame();
    }
    ~Game() {
        host.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_MainFrame(benchmark::State& state) {
    Game g;
    auto before = g.host->store().stats();
    for (auto _ : state) g.host->frame();
    auto after = g.host->store().stats();
    state.counters["store transactions/frame"] =
        benchmark::Counter(static_cast<double>(after.transactions - before.transactions) / state.iterations());
}
BENCHMARK(BM_MainFrame);

// `seconds` of game time at 60 frames a second, as a ratio of game time to wall time.
void simulate(benchmark::State& state, int seconds) {
    Game g;
    double ratio = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < seconds * 60; ++i) g.host->frame();
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ratio = seconds / wall;
    }
    state.counters["game s per wall s"] = ratio;
}

void BM_MainSimulatedHour(benchmark::State& state) { simulate(state, 3600); }
BENCHMARK(BM_MainSimulatedHour)->Iterations(1)->Unit(benchmark::kMillisecond);

// A whole day: the clock passes midnight and the night, and the meters run down to empty.
void BM_MainSimulatedDay(benchmark::State& state) { simulate(state, 24 * 3600); }
BENCHMARK(BM_MainSimulatedDay)->Iterations(1)->Unit(benchmark::kMillisecond);

// Software rendering of one frame of "Main" at the default window (540 × 960), against an
// empty frame of the same window; labels and sprites come from the caches after the first.
void BM_RenderMainFrame(benchmark::State& state) {
    Game g;
    auto* frames = g.host->engine()->services().get<engine::FrameRenderer>();
    for (auto _ : state) benchmark::DoNotOptimize(frames->snapshot(*g.host->engine(), 540, 960));
}
BENCHMARK(BM_RenderMainFrame)->Unit(benchmark::kMicrosecond);

void BM_RenderEmptyFrame(benchmark::State& state) {
    Game g;
    g.host->launch(std::string("Empty"));
    auto* frames = g.host->engine()->services().get<engine::FrameRenderer>();
    for (auto _ : state) benchmark::DoNotOptimize(frames->snapshot(*g.host->engine(), 540, 960));
}
BENCHMARK(BM_RenderEmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
