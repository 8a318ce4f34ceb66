#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/FrameClockAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "engine/components/AudioServices.h"
#include "engine/components/AudioSetup.h"
#include "engine/components/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "tests/engine/audio/AudioTestUtil.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;
using namespace audiotest;

namespace {

// An engine with a bare mixer (no layout: everything plays on the root at unity) and one
// object carrying an AudioSource.
struct SourceWorld : SceneWorld {
    std::shared_ptr<AudioMixer> mixer = std::make_shared<AudioMixer>();
    AudioSource* source = nullptr;
    GameObject* object = nullptr;

    SourceWorld() {
        registerAudioComponents();
        engine->services().set(std::make_shared<AudioServices>(AudioServices{mixer, std::make_shared<AudioLibrary>()}));
        writeScene("S",
                   R"({"name": "S", "objects": [ {"name": "Speaker", "components": [ {"type": "AudioSource"} ]} ]})");
        engine->scenes().loadNow("S", LoadMode::Single);
        object = engine->FindObject("S:Speaker");
        source = object ? object->GetComponent<AudioSource>() : nullptr;
    }
};

// Root mean square, the measure of loudness here. A steady 0.5 gives 0.5, so the tests take more
// than 0.4 as sounding and exactly 0 as silent; an empty block also gives 0.
double rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("zuzu_components_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

}  // namespace

TEST(AudioSource, DelayedPlayStartsOnTheExactSampleInsideABlock) {
    SourceWorld w;
    ASSERT_NE(w.source, nullptr);
    w.source->setClip(dcClip(0.1, 0.5f));
    // 10.3 ms = 494.4 frames at 48 kHz: not on a block boundary of the mixer's 256.
    w.source->PlayDelayed(0.0103f);
    EXPECT_TRUE(w.source->isPlaying());  // waiting out its delay counts as playing
    // 9600 frames hold the delay and the whole clip, 494 + 4800 = 5294, with silence left over to
    // show that it doesn't repeat.
    auto left = pullLeft(*w.mixer, 9600);
    auto [first, last] = soundingSpan(left, 0.01f);
    // Frame 494 is 238 frames into the mixer's second block (494 - 256), so a start rounded to a
    // block would show up as 256 or 512.
    EXPECT_EQ(first, 494u);
    EXPECT_EQ(last - first, 4800u);  // the whole clip, once
    EXPECT_NEAR(left[first + 100], 0.5f, 1e-4f);
    EXPECT_FALSE(w.source->isPlaying());
}

TEST(AudioSource, PitchTwoPlaysTheClipInHalfTheTime) {
    SourceWorld w;
    ASSERT_NE(w.source, nullptr);
    w.source->setClip(dcClip(0.2, 0.5f));
    w.source->setPitch(2.0f);
    w.source->Play();
    // Twice the clip's own 9600 frames, so a source that ignored the pitch would still be seen
    // whole and fail on its length.
    auto left = pullLeft(*w.mixer, 19200);
    auto [first, last] = soundingSpan(left, 0.01f);
    EXPECT_EQ(first, 0u);
    // A few frames of slack are left for the ends of the resampled clip.
    EXPECT_NEAR(static_cast<double>(last - first), 4800.0, 3.0);  // 9600 clip frames at twice the rate
}

TEST(AudioSource, StopDisableAndDestroySilenceTheSource) {
    SourceWorld w;
    ASSERT_NE(w.source, nullptr);
    w.source->setClip(dcClip(2.0, 0.5f));
    // A looping clip never runs out, so any silence below must come from the call under test.
    w.source->setLoop(true);

    w.source->Play();
    EXPECT_GT(rms(pullLeft(*w.mixer, 1024)), 0.4);
    w.source->Stop();
    EXPECT_FALSE(w.source->isPlaying());
    // Stop also rewinds, unlike Pause, which keeps the position.
    EXPECT_EQ(w.source->time(), 0.0);
    EXPECT_EQ(rms(pullLeft(*w.mixer, 1024)), 0.0);

    w.source->Play();
    pullLeft(*w.mixer, 1024);
    w.object->SetActive(false);  // a deactivated object's sources stop
    EXPECT_FALSE(w.source->isPlaying());
    EXPECT_EQ(rms(pullLeft(*w.mixer, 1024)), 0.0);

    w.object->SetActive(true);
    w.source->Play();
    w.source->setEnabled(false);
    EXPECT_FALSE(w.source->isPlaying());

    // The id is taken while the component still exists. After Destroy and a frame, source and
    // object must not be used, so the checks go through the mixer and this id.
    const SourceId id = w.source->sourceId();
    ASSERT_NE(id, 0u);
    w.source->setEnabled(true);
    w.source->Play();
    Destroy(w.object);
    // The frame lets the scene carry out the destruction before the mixer is asked about the
    // source.
    w.frames(1);
    EXPECT_FALSE(w.mixer->isValid(id));  // freed with its component
    EXPECT_EQ(rms(pullLeft(*w.mixer, 1024)), 0.0);
}

TEST(AudioSource, PausedSourceResumesWhereItStopped) {
    SourceWorld w;
    ASSERT_NE(w.source, nullptr);
    w.source->setClip(dcClip(1.0, 0.5f));
    w.source->Play();
    pullLeft(*w.mixer, 4800);
    w.source->Pause();
    EXPECT_FALSE(w.source->isPlaying());
    EXPECT_EQ(rms(pullLeft(*w.mixer, 480)), 0.0);
    // 4800 frames are 0.1 s. The 480 pulled while paused would have moved the time to 0.11, well
    // outside the tolerance.
    EXPECT_NEAR(w.source->time(), 0.1, 1e-3);
    w.source->UnPause();
    EXPECT_GT(rms(pullLeft(*w.mixer, 480)), 0.4);
}

TEST(AudioSource, WithoutAMixerEverythingIsAcceptedAndSilent) {
    SceneWorld w;
    registerAudioComponents();
    w.writeScene(
        "S",
        R"({"name": "S", "objects": [ {"name": "Speaker", "components": [ {"type": "AudioSource", "fields": {"volume": 0.5}} ]} ]})");
    w.engine->scenes().loadNow("S", LoadMode::Single);
    auto* s = w.engine->FindObject("S:Speaker")->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    s->setClip(dcClip(0.1));
    s->PlayDelayed(0.5f);
    EXPECT_FALSE(s->isPlaying());
    std::vector<float> bins(256, 1.0f);
    s->GetSpectrumData(bins);
    EXPECT_EQ(*std::max_element(bins.begin(), bins.end()), 0.0f);
}

TEST(AudioSource, SpectrumShowsThePlayingTone) {
    SourceWorld w;
    ASSERT_NE(w.source, nullptr);
    w.source->setClip(sineClip(1500, 0.5, 0.5f));  // bin 1500 / (48000 / 1024) = 32
    w.source->Play();
    // Fills the 1024-sample analysis window four times over, so the spectrum holds only the tone
    // and not the silence before it.
    pullLeft(*w.mixer, 4096);
    // 512 bins go with a window of 1024 samples, each bin 46.875 Hz wide; 1500 Hz falls exactly on
    // one, which keeps the peak clear.
    std::vector<float> bins(512);
    w.source->GetSpectrumData(bins, SpectrumWindow::Hann);
    const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    EXPECT_EQ(peak, 32);
    EXPECT_NEAR(bins[32], 0.25f, 0.03f);
}

// The installer with the real content: the frame loop pulls exactly the frame time into the
// recording, the scene's recipe names resolve, and a relaunch restores the layout's volumes.
TEST(AudioSetup, HeadlessRecordingFollowsTheFrameClock) {
    const std::string wav = tempPath("setup.wav");
    // Lives outside both worlds, so the recording and its frame count carry on from the first run
    // into the second.
    AudioSetup setup;
    AudioOutputSettings settings{ZUZU_SOURCE_DIR "/content", true, wav};
    {
        SceneWorld w;
        setup.install(*w.engine, settings);
        ASSERT_TRUE(setup.services().library->contains("ui_00_click"));
        w.writeScene("S", R"({"name": "S", "objects": [ {"name": "Speaker", "components": [
            {"type": "AudioSource", "fields": {"clip": "ui_05_coins", "outputGroup": "SFX", "playOnAwake": true}} ]} ]})");
        ASSERT_NE(w.engine->scenes().loadNow("S", LoadMode::Single), nullptr);
        w.frames(120);  // 2 s
        // 120 frames at 60 a second are 2 s, so each frame pulls 800 samples per channel.
        EXPECT_EQ(setup.frameClockDevice()->framesPulled(), 96000u);
        // Moves the volume away from the layout's value, so that the 0 read after the relaunch
        // shows a real reset.
        EXPECT_TRUE(setup.services().mixer->setFloat("UIVolume", -80));
    }
    {
        SceneWorld w;  // a relaunch: same process, fresh run
        setup.install(*w.engine, settings);
        // The -1 makes a missing parameter fail too, instead of passing as 0.
        EXPECT_EQ(setup.services().mixer->getFloat("UIVolume").value_or(-1), 0.0f);
        w.frames(60);
        EXPECT_EQ(setup.frameClockDevice()->framesPulled(), 96000u + 48000u);
        // The setup is still alive, so the recording has to be flushed before the file is read
        // back.
        setup.frameClockDevice()->flush();
    }
    auto clip = readWavFile(wav);
    // Removed before the assertions, so a failed one doesn't leave the file behind.
    std::filesystem::remove(wav);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->frames(), 144000u);
    float peak = 0;
    for (float s : clip->samples) peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.3f);  // the coin chime, normalised to 0.5 at the source
    EXPECT_LE(peak, 1.0f);
}

// The windowed path: the same installer on SDL's disk driver.
TEST(AudioSetup, WindowedOutputReachesTheSoundCard) {
    const std::string raw = tempPath("disk.raw");
    // SDL reads these variables when it opens its audio, so they must be set before install.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
        AudioSetup setup;
        SceneWorld w;
        setup.install(*w.engine, AudioOutputSettings{ZUZU_SOURCE_DIR "/content", false, std::nullopt});
        if (!setup.audible()) GTEST_SKIP() << "this SDL build has no disk audio driver";
        w.writeScene("S", R"({"name": "S", "objects": [ {"name": "Speaker", "components": [
            {"type": "AudioSource", "fields": {"clip": "music_06_menus", "outputGroup": "SFX", "loop": true, "playOnAwake": true}} ]} ]})");
        ASSERT_NE(w.engine->scenes().loadNow("S", LoadMode::Single), nullptr);
        // The deadline turns a device that never asks for sound into a failed test instead of a
        // hang.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // Here the device pulls from the mixer in its own time; the loop only keeps the scene
        // running and waits for one second of sound.
        while (std::chrono::steady_clock::now() < until && setup.services().mixer->framesRendered() < 48000) {
            w.frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(raw);
    // A frame is two floats, 8 bytes, so this asks for half a second of the sound rendered. It
    // also keeps n above zero for the division below.
    ASSERT_GE(bytes.size(), 24000u * 8);
    const auto* f = reinterpret_cast<const float*>(bytes.data());
    const std::size_t n = bytes.size() / sizeof(float);
    double sum = 0;
    float peak = 0;
    for (std::size_t i = 0; i < n; ++i) {
        sum += static_cast<double>(f[i]) * f[i];
        peak = std::max(peak, std::fabs(f[i]));
    }
    std::printf("disk driver: %zu frames, peak %.3f, rms %.4f\n", n / 2, peak, std::sqrt(sum / n));
    EXPECT_GT(peak, 0.1f);  // the menu loop peaks at 0.3 at the source
    EXPECT_LE(peak, 1.0f);
}
