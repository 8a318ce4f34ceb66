// The physics world's step, per fixed step of 0.02 s, in the two loads the game's stages make:
//  - a pile: 500 dynamic boxes falling into a walled tray and settling on one another;
//  - triggers: 50 sensors on a grid and 10 kinematic colliders that game code moves across
//    them every step (foods, tools and sticks under fingers), with the callbacks delivered.
// Each reports microseconds per step ("us_per_step") besides Google Benchmark's own time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/clock/SettableClock.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/store/Store.h"

namespace {
namespace fs = std::filesystem;

// Measures physics steps in worlds built from scene text. Each benchmark joins box() fragments
// into a list of objects; BenchWorld writes that list to a temporary scene file, loads it into an
// engine and hands out its physics world. The benchmark then steps that world in a loop, with its
// own stopwatch around the step alone. This counter is shared by all TriggerCounter components, so
// the trigger benchmark zeroes it before its loop.
long g_triggerCalls = 0;

// Sits on sensors and movers alike, and adds enter, stay and exit calls into one total.
class TriggerCounter : public engine::Component {
public:
    void OnTriggerEnter(engine::GameObject*) override { ++g_triggerCalls; }
    void OnTriggerStay(engine::GameObject*) override { ++g_triggerCalls; }
    void OnTriggerExit(engine::GameObject*) override { ++g_triggerCalls; }
    static void Register(engine::ClassBuilder<TriggerCounter>&) {}
};
ZUZU_REGISTER_COMPONENT(TriggerCounter)

struct BenchWorld {
    fs::path dir;
    std::unique_ptr<engine::Store> store = engine::Store::inMemory();
    engine::SettableClock clock;
    // Built from references to the store and the clock, so it is declared after them and destroyed
    // before them.
    std::unique_ptr<engine::Engine> engine;

    explicit BenchWorld(const std::string& objects) {
        engine::registerPhysicsComponents();
        // An empty sink keeps log output out of the benchmark's report and its cost out of the
        // timing.
        engine::log::setSink([](engine::LogLevel, std::string_view) {});
        dir = fs::temp_directory_path() / ("zuzu-physics-bench-" + std::to_string(std::random_device{}()));
        // An output stream does not create folders, so this one must exist before the scene file
        // is written.
        fs::create_directories(dir / "scenes");
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // loadNow reads the file.
        std::ofstream(dir / "scenes" / "B.scene.json") << R"({ "objects": [ )" << objects << "] }";
        engine = std::make_unique<engine::Engine>(engine::EngineConfig{dir, dir, 1}, *store, clock);
        engine->scenes().loadNow("B", engine::LoadMode::Single);
    }
    ~BenchWorld() {
        engine.reset();
        fs::remove_all(dir);
    }
    engine::PhysicsWorld& world() { return engine::PhysicsWorld::of(*engine); }
};

// Returns an unfinished object: the components array and the object stay open, so the caller can
// append more components and must close with "] }". The extra text lands inside the collider's
// fields after the size, so it has to start with a comma.
std::string box(const std::string& name, float x, float y, float w, float h, const std::string& extra = "") {
    return R"({ "name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", " + std::to_string(y) +
           R"(, 0], "components": [ {"type": "Collider2D", "fields": {"size": [)" + std::to_string(w) + ", " +
           std::to_string(h) + "]" + extra + "}}";
}

// For example, 0.5 s over 1000 steps gives 500. Steps must not be zero.
void reportPerStep(benchmark::State& state, double seconds, long steps) {
    state.counters["us_per_step"] = benchmark::Counter(seconds * 1e6 / static_cast<double>(steps));
}

void BM_Pile500Dynamic(benchmark::State& state) {
    std::string objects = box("Floor", 0, -10, 40, 1) + "] }, " + box("Left", -20, 5, 1, 30) + "] }, " +
                          box("Right", 20, 5, 1, 30) + "] }";
    // Ten rows of 50, with integer division choosing the row. Box 123 is in column 23 of row 2, at
    // x = -18 + 16.56 = -1.44 and y = -8 + 1.8 = -6.2. The spacing of 0.72 by 0.9 exceeds the box
    // size of 0.6, so no boxes overlap at the start.
    for (int i = 0; i < 500; ++i)
        objects += ", " + box("B" + std::to_string(i), -18 + (i % 50) * 0.72f, -8 + (i / 50) * 0.9f, 0.6f, 0.6f) +
                   R"(, {"type": "Rigidbody2D"} ] })";
    BenchWorld w(objects);
    auto& world = w.world();
    // Fifty steps are one simulated second, left out of the timing.
    for (int i = 0; i < 50; ++i) world.step(0.02f);  // let the pile start to settle
    long steps = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        world.step(0.02f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++steps;
    }
    reportPerStep(state, seconds, steps);
    state.counters["bodies"] = world.bodyCount();
}
BENCHMARK(BM_Pile500Dynamic)->Unit(benchmark::kMicrosecond);

void BM_Triggers50Sensors10Movers(benchmark::State& state) {
    std::string objects;
    for (int i = 0; i < 50; ++i) {
        if (i) objects += ", ";
        objects += box("S" + std::to_string(i), (i % 10) * 1.5f - 7, (i / 10) * 1.5f - 3, 0.8f, 0.8f,
                       R"(, "isTrigger": true)") +
                   R"(, {"type": "TriggerCounter"} ] })";
    }
    for (int i = 0; i < 10; ++i)
        objects += ", " + box("M" + std::to_string(i), 0, 0, 0.5f, 0.5f) +
                   R"(, {"type": "Rigidbody2D", "fields": {"bodyType": 1}}, {"type": "TriggerCounter"} ] })";
    BenchWorld w(objects);
    auto& world = w.world();
    engine::GameObject* movers[10];
    for (int i = 0; i < 10; ++i) movers[i] = w.engine->FindObject("M" + std::to_string(i));
    long steps = 0;
    double seconds = 0;
    g_triggerCalls = 0;
    for (auto _ : state) {
        // Each mover circles across the grid at its own pace, as fingers would.
        float t = static_cast<float>(steps) * 0.02f;
        for (int i = 0; i < 10; ++i)
            movers[i]->transform.position = {7.f * std::sin(t * (0.7f + 0.1f * i) + i),
                                             3.f * std::cos(t * 0.9f + i) + 0.5f, 0};
        auto t0 = std::chrono::steady_clock::now();
        world.step(0.02f);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++steps;
    }
    reportPerStep(state, seconds, steps);
    state.counters["callbacks_per_step"] = benchmark::Counter(static_cast<double>(g_triggerCalls) / steps);
}
BENCHMARK(BM_Triggers50Sensors10Movers)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
