// The pet's repeated voice: pitch-shifting one second of speech through the "Voice" group (as a
// multiple of real time, against the same second on an unshifted group), the recorder's
// per-frame loudness measurement, and the microphone buffer StartRecording allocates.
// Speech comes from espeak-ng when it is installed, else a voiced synthetic vowel.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MicrophoneBuffer.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

AudioClipPtr speechSecond() {
    static AudioClipPtr clip = [] {
        auto wav = std::filesystem::temp_directory_path() / "zuzu-voicebench.wav";
        std::string cmd = "espeak-ng -w '" + wav.string() + "' 'hello little one, how are you today' >/dev/null 2>&1";
        if (std::system(cmd.c_str()) == 0) {
            if (auto c = readWavFile(wav.string()); c && c->lengthSeconds() >= 1.0) {
                std::vector<float> s(c->samples.begin(), c->samples.begin() + c->sampleRate * c->channels);
                return makeClip("speech", c->sampleRate, c->channels, std::move(s));
            }
        }
        std::vector<float> s(22050);
        for (size_t i = 0; i < s.size(); ++i)
            for (int h = 1; h <= 5; ++h) s[i] += 0.2f * std::sin(2 * M_PI * 180 * h * i / 22050.0) / h;
        return makeClip("speech", 22050, 1, std::move(s));
    }();
    return clip;
}

std::unique_ptr<AudioMixer> gameMixer() {
    auto mixer = std::make_unique<AudioMixer>();
    std::ifstream in(ZUZU_SOURCE_DIR "/content/audio/mixer.json");
    std::stringstream text;
    text << in.rdbuf();
    mixer->loadLayout(text.str(), "mixer.json");
    return mixer;
}

// One second of speech rendered through `group`; the shifter's latency tail is rendered too.
void renderSpeech(benchmark::State& state, const char* group) {
    log::setSink([](LogLevel, std::string_view) {});
    auto mixer = gameMixer();
    SourceId id = mixer->createSource();
    mixer->setGroup(id, group);
    mixer->setClip(id, speechSecond());
    std::vector<float> out(2 * 256);
    const int frames = mixer->sampleRate() + mixer->sampleRate() / 5;  // 1 s + 0.2 s of tail
    for (auto _ : state) {
        mixer->play(id);
        for (int done = 0; done < frames; done += 256) mixer->render(out.data(), 256);
        benchmark::DoNotOptimize(out.data());
    }
    // Counted as the one second of speech per iteration.
    state.counters["x_realtime"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PitchShiftSpeechSecond(benchmark::State& state) { renderSpeech(state, "Voice"); }
void BM_UnshiftedSpeechSecond(benchmark::State& state) { renderSpeech(state, "CharSFX"); }

// What AudioRecorder does every frame while it listens: the 1024-bin rectangular spectrum of
// the recording source, summed into one loudness value.
void BM_RecorderLoudnessPerFrame(benchmark::State& state) {
    log::setSink([](LogLevel, std::string_view) {});
    auto mixer = gameMixer();
    SourceId id = mixer->createSource();
    mixer->setGroup(id, "CharSFX");
    mixer->setMute(id, true);
    mixer->setLoop(id, true);
    mixer->setClip(id, speechSecond());
    mixer->play(id);
    std::vector<float> out(2 * 2048);
    mixer->render(out.data(), 2048);
    std::vector<float> bins(1024);
    for (auto _ : state) {
        mixer->getSpectrum(id, bins, SpectrumWindow::Rectangular);
        float sum = 0;
        for (float v : bins) sum += std::fabs(v);
        benchmark::DoNotOptimize(1000.0f * sum / 1024.0f);
    }
}

// The microphone buffer one StartRecording allocates and zeroes: the game's 600 s at the rate
// it ends up using on a desktop microphone (44100 Hz) and on the file microphone (22050 Hz).
void BM_MicrophoneBufferAllocation(benchmark::State& state) {
    const int rate = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto b = MicrophoneBuffer::create("Microphone", rate, 600, false);
        benchmark::DoNotOptimize(b->clip()->samples.data());
    }
    state.counters["MB"] = 600.0 * rate * sizeof(float) / 1e6;
}

}  // namespace

BENCHMARK(BM_PitchShiftSpeechSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UnshiftedSpeechSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecorderLoudnessPerFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MicrophoneBufferAllocation)->Arg(44100)->Arg(22050)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
