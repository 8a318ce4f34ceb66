// The repeated voice through the "Voice" group's pitch shifter, as the player hears it: the
// scrollbars' mapping onto the mixer's parameters, and a recorded clip played by AudioPlayer
// comes out at the set pitch ratio and (nearly) its own length.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/FrameClockAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/clock/SettableClock.h"
#include "engine/components/AudioSetup.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "engine/store/Store.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiModule.h"
#include "game/voice/AudioPlayer.h"
#include "game/voice/ScenexManager.h"

using namespace engine;

namespace {

// A voiced sound: a 200 Hz fundamental with falling harmonics, as a recorded "aah" would have.
AudioClipPtr voicedClip(double seconds, double f0 = 200, int rate = 22050) {
    std::vector<float> s(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < s.size(); ++i) {
        double t = double(i) / rate, v = 0;
        for (int h = 1; h <= 4; ++h) v += std::sin(2 * M_PI * f0 * h * t) / h;
        s[i] = static_cast<float>(0.25 * v);
    }
    return makeClip("audio", rate, 1, std::move(s));
}

// Fundamental by autocorrelation (the first lag whose correlation is near the best, refined
// by a parabola), on `x` sampled at `rate`.
double pitchOf(const std::vector<float>& x, int rate, double lowHz = 60, double highHz = 1000) {
    int minLag = int(rate / highHz), maxLag = int(rate / lowHz);
    std::vector<double> r(maxLag + 2, 0);
    for (int lag = minLag - 1; lag <= maxLag + 1; ++lag)
        for (size_t i = 0; i + lag < x.size(); ++i) r[lag] += double(x[i]) * x[i + lag];
    double best = 0;
    for (int lag = minLag; lag <= maxLag; ++lag) best = std::max(best, r[lag]);
    for (int lag = minLag; lag <= maxLag; ++lag) {
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            double a = r[lag - 1], b = r[lag], c = r[lag + 1];
            double d = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
            return rate / (lag + d);
        }
    }
    return 0;
}

class PitchWorld : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("zuzu-pitch-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir / "content" / "audio");
        std::filesystem::copy_file(ZUZU_SOURCE_DIR "/content/audio/mixer.json",
                                   dir / "content" / "audio" / "mixer.json");
        oldSink = log::setSink([](LogLevel, std::string_view) {});
        statics::resetAll();
        registerUiComponents();
        store = Store::inMemory();
        eng = std::make_unique<Engine>(EngineConfig{dir / "content", dir / "data", 1}, *store, clock);
        audio = std::make_unique<AudioSetup>();
        audio->install(*eng, {dir / "content", true, (dir / "out.wav").string()});
        auto* o = eng->scenes().persistentScene().CreateObject("Voice");
        player = o->AddComponent<AudioPlayer>();
        manager = eng->scenes().persistentScene().CreateObject("Manager")->AddComponent<ScenexManager>();
        manager->player = player;
    }
    void TearDown() override {
        eng.reset();
        audio.reset();
        log::setSink(oldSink);
        std::filesystem::remove_all(dir);
    }
    // Plays `clip` to its end and returns what the mixer put out (channel 0, mixer rate).
    std::vector<float> playAndRecord(AudioClipPtr clip) {
        bool done = false;
        player->OnPlaybackEnd.AddListener([&](bool completed) { done |= completed; });
        EXPECT_TRUE(player->StartPlaying(clip));
        for (int i = 0; i < 600 && !done; ++i) eng->Frame(1.0 / 60);
        EXPECT_TRUE(done);
        for (int i = 0; i < 30; ++i) eng->Frame(1.0 / 60);  // the shifter's tail
        audio->frameClockDevice()->flush();
        auto out = readWavFile((dir / "out.wav").string());
        EXPECT_TRUE(out);
        std::vector<float> left;
        if (!out) return left;
        for (size_t i = 0; i < out->frames(); ++i) left.push_back(out->samples[i * out->channels]);
        return left;
    }
    AudioMixer& mixer() { return *eng->services().get<AudioMixer>(); }

    std::filesystem::path dir;
    SettableClock clock;
    std::unique_ptr<Store> store;
    std::unique_ptr<Engine> eng;
    std::unique_ptr<AudioSetup> audio;
    AudioPlayer* player = nullptr;
    ScenexManager* manager = nullptr;
    log::Sink oldSink;
};

TEST_F(PitchWorld, ScrollbarsSetThePitchAndTheWindow) {
    struct Case {
        float value, pitch, window;
    } cases[] = {{0, 0.5f, 256}, {0.5f, 1.25f, 2176}, {1, 2.0f, 4096}, {-3, 0.5f, 256}, {7, 2.0f, 4096}};
    auto* bar = eng->scenes().persistentScene().CreateObject("Bar")->AddComponent<Scrollbar>();
    for (auto& c : cases) {
        bar->value = c.value;  // a dragged bar may overshoot before it clamps itself
        manager->UpdateScrollBarPitch(bar);
        manager->UpdateScrollBarFFT(bar);
        EXPECT_FLOAT_EQ(*mixer().getFloat("PitchShifter"), c.pitch) << c.value;
        EXPECT_FLOAT_EQ(*mixer().getFloat("FFTShifter"), c.window) << c.value;
    }
    // Without a scrollbar (or a mixer) nothing changes.
    manager->UpdateScrollBarPitch(nullptr);
    EXPECT_FLOAT_EQ(*mixer().getFloat("PitchShifter"), 2.0f);
    manager->mixerPlayer.reset();
    bar->value = 0;
    manager->UpdateScrollBarPitch(bar);
    EXPECT_FLOAT_EQ(*mixer().getFloat("PitchShifter"), 2.0f);
}

// The voice keeps its length and rises (or falls) by the set ratio; the layout's own ratio
// (1.6) is the pet's default voice.
TEST_F(PitchWorld, PlaybackIsPitchedByTheRatioAndKeepsItsLength) {
    struct Case {
        float scrollbar;  // < 0: leave the layout's default
        double ratio;
    } cases[] = {{-1, 1.6}, {0, 0.5}, {0.5f, 1.25}, {1, 2.0}};
    AudioClipPtr clip = voicedClip(1.0);
    const int rate = mixer().sampleRate();
    size_t heardBefore = 0;
    for (auto& c : cases) {
        SCOPED_TRACE("ratio " + std::to_string(c.ratio));
        if (c.scrollbar >= 0) manager->UpdateScrollBarPitchValue(c.scrollbar);
        EXPECT_FLOAT_EQ(*mixer().getFloat("PitchShifter"), float(c.ratio));
        std::vector<float> all = playAndRecord(clip);
        std::vector<float> out(all.begin() + std::min(heardBefore, all.size()), all.end());
        heardBefore = all.size();
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        ASSERT_GT(peak, 0.1f);
        size_t first = 0, last = out.size() - 1;
        while (first < out.size() && std::fabs(out[first]) < 0.1f * peak) ++first;
        while (last > first && std::fabs(out[last]) < 0.1f * peak) --last;
        double length = double(last - first) / rate;
        EXPECT_NEAR(length, clip->lengthSeconds(), 0.05 * clip->lengthSeconds());
        size_t mid = (first + last) / 2, half = size_t(0.2 * rate);
        std::vector<float> middle(out.begin() + (mid - half), out.begin() + (mid + half));
        double f = pitchOf(middle, rate);
        EXPECT_NEAR(f / 200.0, c.ratio, 0.02 * c.ratio) << "measured " << f << " Hz";
    }
}

}  // namespace
