// engine/audio benchmarks. Figures are ratios and times from one run; nothing here asserts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/PitchShiftEffect.h"

using namespace engine;

namespace {

const std::string kContent = ZUZU_SOURCE_DIR "/content/audio/";

// All shipped recipes, parsed and rendered, as the game does once at start.
void BM_RenderAllRecipes(benchmark::State& state) {
    std::size_t sounds = 0;
    double seconds = 0;
    for (auto _ : state) {
        AudioLibrary library;
        library.loadFile(kContent + "sounds.json");
        sounds = library.size();
        seconds = 0;
        for (const auto& n : library.names()) seconds += library.get(n)->lengthSeconds();
        benchmark::DoNotOptimize(library);
    }
    state.counters["sounds"] = static_cast<double>(sounds);
    state.counters["audio_seconds"] = seconds;
}
BENCHMARK(BM_RenderAllRecipes)->Unit(benchmark::kMillisecond);

// One block with 8 sources playing (looped, at assorted pitches) through the shipped layout,
// none of them through the pitch shifter.
void BM_MixBlock8Sources(benchmark::State& state) {
    AudioMixer mixer;
    mixer.loadLayoutFile(kContent + "mixer.json");
    AudioLibrary library;
    library.loadFile(kContent + "sounds.json");
    const char* names[] = {"music_00_bath",  "ui_05_coins",    "ui_01_confirm", "ui_14_reward_shown",
                           "ui_16_level_up", "ui_11_birthday", "ui_09_bag",     "ui_24_daily_reward"};
    for (int i = 0; i < 8; ++i) {
        const SourceId s = mixer.createSource();
        mixer.setClip(s, library.get(names[i]));
        mixer.setGroup(s, i == 0 ? "Music" : "SFX");
        mixer.setLoop(s, true);
        mixer.setPitch(s, i % 2 ? 1.0f : 1.0f + 0.1f * i);
        mixer.play(s);
    }
    std::vector<float> out(2 * 256);
    for (auto _ : state) {
        mixer.render(out.data(), 256);
        benchmark::DoNotOptimize(out.data());
    }
    // A block lasts 256 / 48000 s: how many times faster than real time the mixer runs.
    state.counters["x_realtime"] = benchmark::Counter(256.0 / 48000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MixBlock8Sources)->Unit(benchmark::kMicrosecond);

// One second of a voice-like signal (a gliding, vibrating vowel with harmonics) through the
// pitch shifter in 256-frame blocks, as the Voice group runs it.
void BM_PitchShiftOneSecond(benchmark::State& state) {
    const int rate = 48000;
    std::vector<float> voice(2 * rate);
    double phase = 0;
    for (int i = 0; i < rate; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f0 = 180 + 60 * t + 8 * std::sin(2 * std::numbers::pi * 5 * t);
        phase += 2 * std::numbers::pi * f0 / rate;
        double v = 0;
        for (int h = 1; h <= 10; ++h) v += std::sin(h * phase) / (h * (1 + 0.3 * std::fabs(h - 3)));
        const double syllables = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 3 * t);
        voice[2 * i] = voice[2 * i + 1] = static_cast<float>(0.3 * v * syllables);
    }
    const int window = static_cast<int>(state.range(0));
    std::vector<float> block(2 * 256);
    for (auto _ : state) {
        PitchShiftEffect effect(rate, 256);
        effect.setRatio(1.6f);
        effect.setWindow(window);
        for (int at = 0; at < rate; at += 256) {
            const int n = std::min(256, rate - at);
            std::copy(voice.begin() + 2 * at, voice.begin() + 2 * (at + n), block.begin());
            effect.process(block.data(), n, true);
            benchmark::DoNotOptimize(block.data());
        }
    }
    state.counters["x_realtime"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PitchShiftOneSecond)->Arg(256)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace
