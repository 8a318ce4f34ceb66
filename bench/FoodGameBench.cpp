// Ten minutes of the food sorting game headless, seeded, played by a steady player who taps the
// right bag for the oldest food once it has fallen past the middle: the pace quickens to its
// floor, the third and fourth kinds join, and the frames carry the most foods the game puts on
// screen. Reports the game logic's time per frame (the whole headless frame: input, update,
// sequences, nothing drawn), its median and 99th percentile, the store's transactions per frame,
// the score and the most foods on screen at once. ZUZU_BENCH_SHOT=FILE.png saves the frame at
// the eighth minute, when the pace is at its floor with four kinds in play.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <vector>

#include "app/AppSetup.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/platform/GameHost.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Services.h"
#include "engine/store/Store.h"
#include "engine/ui/FrameRenderer.h"
#include "game/minigames/foodgame/FoodGameManager.h"
#include "game/minigames/foodgame/IdentifierFood.h"

namespace {

namespace fs = std::filesystem;

struct Game {
    fs::path dir = fs::temp_directory_path() / ("zuzu-foodgame-bench-" + std::to_string(std::random_device{}()));
    std::unique_ptr<engine::GameHost> host;
    std::ostringstream out;
    Game() {
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = dir;
        c.firstScene = "FoodGame";
        c.settableClock = true;
        c.headless = true;
        c.seed = 1;
        host = std::make_unique<engine::GameHost>(c);
        zuzu::setUpHost(*host);
        engine::ScriptRunner runner(*host, out);
        runner.run(
            "store int firstlaunchh 1\nstore int FoodGame 1\nstart FoodGame\nframes 2\n"
            "call FoodGameManager.StartGame true\n",
            "foodgame-bench");
    }
    ~Game() {
        host.reset();
        fs::remove_all(dir);
    }
};

// The steady player: one tap on the right bag when the oldest food, unsorted, is below the middle.
void playerTaps(FoodGameManager& m) {
    engine::GameObject* food = m.oldestFood();
    if (!food) return;
    auto* id = food->GetComponent<IdentifierFood>();
    if (id && !id->canmovetobag && food->worldPosition().y < 0) m.ClickOnBag(id->Identification);
}

void BM_FoodGameTenMinutes(benchmark::State& state) {
    Game g;
    auto* m = engine::FirstInstance<FoodGameManager>(*g.host->engine());
    if (!m) {
        state.SkipWithError("the scene has no FoodGameManager");
        return;
    }
    const int frames = 10 * 60 * 60;
    std::vector<double> times;
    times.reserve(frames);
    int mostFoods = 0;
    const char* shot = std::getenv("ZUZU_BENCH_SHOT");
    auto before = g.host->store().stats();
    for (auto _ : state) {
        for (int i = 0; i < frames; ++i) {
            playerTaps(*m);
            auto t0 = std::chrono::steady_clock::now();
            g.host->frame();
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            mostFoods = std::max(mostFoods, m->foodsOnScreen());
            if (i == 8 * 60 * 60 && shot) {
                auto* renderer = g.host->engine()->services().get<engine::FrameRenderer>();
                if (renderer) engine::savePng(renderer->snapshot(*g.host->engine(), 540, 960), shot);
            }
        }
    }
    auto after = g.host->store().stats();
    double total = 0;
    for (double t : times) total += t;
    std::sort(times.begin(), times.end());
    state.counters["frame_us"] = total / static_cast<double>(times.size()) * 1e6;
    state.counters["median_us"] = times[times.size() / 2] * 1e6;
    state.counters["p99_us"] = times[times.size() * 99 / 100] * 1e6;
    state.counters["score"] = FoodGameManager::CounterScore;
    state.counters["level"] = FoodGameManager::Level;
    state.counters["lives"] = FoodGameManager::Lifes;
    state.counters["spawn_s"] = m->SpawnInterval;
    state.counters["most_foods"] = mostFoods;
    state.counters["store_tx/frame"] =
        static_cast<double>(after.transactions - before.transactions) / static_cast<double>(frames);
}
BENCHMARK(BM_FoodGameTenMinutes)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
