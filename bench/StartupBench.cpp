// Start-up in a real window (needs DISPLAY, e.g. an Xvfb): from nothing (a new host: store,
// engine, window, sound library) to the first frame of the first scene on screen; when the
// sound library, rendered on worker threads meanwhile, is complete; and the latency of a first
// play asked for right after the first frame, before the library is complete: from asking
// for the clip to the mixer's first block that sounds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "app/AppSetup.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/Services.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Started {
    fs::path dir = fs::temp_directory_path() / ("zuzu-startup-bench-" + std::to_string(std::random_device{}()));
    std::unique_ptr<engine::GameHost> host;
    double firstFrameMs = 0;
    Started() {
        auto t0 = Clock::now();
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = dir;
        c.firstScene = zuzu::kFirstScene;
        c.headless = false;
        host = std::make_unique<engine::GameHost>(c);
        zuzu::setUpHost(*host);
        host->boot();
        host->launch();
        host->frame();
        firstFrameMs = since(t0);
    }
    ~Started() {
        host.reset();
        fs::remove_all(dir);
    }
    engine::AudioLibrary* library() { return host->engine()->services().get<engine::AudioLibrary>(); }
};

void BM_StartupToFirstFrame(benchmark::State& state) {
    std::vector<double> first, ready;
    for (auto _ : state) {
        auto t0 = Clock::now();
        Started s;
        first.push_back(s.firstFrameMs);
        if (auto* lib = s.library()) lib->waitUntilRendered();
        ready.push_back(since(t0));
    }
    state.counters["first_frame_ms"] = median(first);
    state.counters["sounds_ready_ms"] = median(ready);
}
BENCHMARK(BM_StartupToFirstFrame)->Iterations(7)->Unit(benchmark::kMillisecond);

// `name`: an interface sound (short) or a music loop (the longest to render).
void BM_FirstPlayLatency(benchmark::State& state, const char* name) {
    std::vector<double> latency;
    for (auto _ : state) {
        Started s;
        auto* mixer = s.host->engine()->services().get<engine::AudioMixer>();
        auto* lib = s.library();
        if (!mixer || !lib) {
            state.SkipWithError("no sound services");
            return;
        }
        auto t0 = Clock::now();
        engine::SourceId id = mixer->createSource();
        mixer->setClip(id, lib->get(name));
        mixer->play(id);
        std::vector<float> block(2 * mixer->blockSize());
        mixer->render(block.data(), mixer->blockSize());
        latency.push_back(since(t0));
        bool sounded = std::any_of(block.begin(), block.end(), [](float v) { return v != 0.f; });
        mixer->destroySource(id);
        if (!sounded) state.SkipWithError("the first block was silent");
    }
    state.counters["latency_ms"] = median(latency);
}
BENCHMARK_CAPTURE(BM_FirstPlayLatency, ui_00_click, "ui_00_click")->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FirstPlayLatency, music_06_menus, "music_06_menus")->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
