#include <gtest/gtest.h>
#include <cmath>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include <SDL.h>

#include "engine/audio/FrameClockAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/WavFile.h"
#include "tests/engine/audio/AudioTestUtil.h"

using namespace engine;
using namespace audiotest;

namespace {

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("zuzu_audio_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

}  // namespace

TEST(FrameClockAudioDevice, PullsExactFrameCountsAndWritesAValidWav) {
    const std::string path = tempPath("clock.wav");
    AudioMixer mixer;
    const SourceId s = mixer.createSource();
    mixer.setClip(s, dcClip(0.5, 0.5f));
    mixer.play(s);
    {
        FrameClockAudioDevice device(path);
        ASSERT_TRUE(device.start(mixer));
        EXPECT_TRUE(device.isAudible());
        for (int i = 0; i < 60; ++i) device.advance(1.0 / 60.0);
        EXPECT_EQ(device.framesPulled(), 48000u);
        EXPECT_EQ(mixer.framesRendered(), 48000u);
        // Awkward steps still add up: 7 x 1/7 s, then a third of a frame three times.
        for (int i = 0; i < 7; ++i) device.advance(1.0 / 7.0);
        // A seventh of a second is 6857.14 frames, so the device has to carry the fraction from
        // call to call. Rounding each step down would end at 95999 instead of 96001.
        for (int i = 0; i < 3; ++i) device.advance(1.0 / (3.0 * 48000));
        EXPECT_EQ(device.framesPulled(), 96001u);
        // Negative and NaN steps must pull nothing and must not spoil the carried fraction.
        device.advance(-1.0);
        device.advance(std::nan(""));
        EXPECT_EQ(device.framesPulled(), 96001u);
        device.flush();
        // Valid while still open, after a flush.
        const auto mid = readWavFile(path);
        ASSERT_TRUE(mid.has_value());
        EXPECT_EQ(mid->frames(), 96001u);
    }
    // The device is gone by now, so this reads the finished file. Samples are interleaved: frame
    // 1000 is at 2000 (left) and 2001 (right).
    const auto wav = readWavFile(path);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->channels, 2);
    EXPECT_EQ(wav->sampleRate, 48000);
    EXPECT_EQ(wav->frames(), 96001u);
    EXPECT_NEAR(wav->samples[2 * 1000], 0.5f, 1e-3f);      // the clip, left
    EXPECT_NEAR(wav->samples[2 * 1000 + 1], 0.5f, 1e-3f);  // and right
    EXPECT_EQ(wav->samples[2 * 30000], 0.0f);              // after it ended
    std::filesystem::remove(path);
}

TEST(FrameClockAudioDevice, UnwritablePathRunsSilently) {
    AudioMixer mixer;
    LogCapture log;
    FrameClockAudioDevice device("/nonexistent-dir/out.wav");
    EXPECT_TRUE(device.start(mixer));
    // Start succeeds although nothing can be heard, and frames are still pulled at the usual rate,
    // so clips still come to their end.
    EXPECT_FALSE(device.isAudible());
    device.advance(0.1);
    EXPECT_EQ(device.framesPulled(), 4800u);
    EXPECT_TRUE(log.contains("/nonexistent-dir/out.wav"));
}

TEST(SdlAudioDevice, DiskDriverReceivesTheMix) {
    const std::string path = tempPath("disk.raw");
    // SDL reads these variables when its audio starts, so they must be set before the device is
    // created.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", path.c_str(), 1);
    AudioMixer mixer;
    const SourceId s = mixer.createSource();
    mixer.setClip(s, sineClip(1000, 5.0, 0.5f));
    mixer.play(s);
    {
        SdlAudioDevice device(1024);
        if (!device.start(mixer)) GTEST_SKIP() << "this SDL build has no disk audio driver";
        EXPECT_TRUE(device.isAudible());
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The driver pulls at its own pace, so this waits for 0.25 s of sound, with a limit of 5 s
        // in case none arrives.
        while (std::chrono::steady_clock::now() < until && mixer.framesRendered() < 12000)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device.stop();
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    // A frame is two 4-byte floats, 8 bytes. Fewer frames are asked for than were awaited, since a
    // rendered block need not have reached the file.
    ASSERT_GE(bytes.size(), 8000u * 8);  // float stereo frames
    const auto* f = reinterpret_cast<const float*>(bytes.data());
    std::size_t first = 0, last = bytes.size() / 8;
    // The driver may write silence before the first and after the last mixed block (more of it
    // on a loaded machine); the level is measured over the signal itself.
    while (first < last && std::fabs(f[2 * first]) < 1e-6f && std::fabs(f[2 * first + 2]) < 1e-6f) ++first;
    while (last > first && std::fabs(f[2 * (last - 1)]) < 1e-6f) --last;
    ASSERT_GE(last - first, 8000u);
    double sum = 0;
    for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(f[2 * i]) * f[2 * i];
    const double rms = std::sqrt(sum / static_cast<double>(last - first));
    EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.01);  // a 0.5 sine at unity through the whole chain
}

TEST(SdlAudioDevice, NoUsableDriverFallsBackSilentlyWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioMixer mixer;
    LogCapture log;
    {
        SdlAudioDevice device;
        EXPECT_FALSE(device.start(mixer));
        EXPECT_FALSE(device.isAudible());
        // Stopping after a failed start must be harmless and add no second log line, which the
        // count below checks.
        device.stop();
    }
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("audio: no output device ("), std::string::npos);
    EXPECT_NE(log.lines[0].find("the game runs silently"), std::string::npos);
}

// ALSA with no card: SDL's probing would have ALSA print its own errors to standard error (a
// dozen lines); they are kept out, and our one line says the game runs silently. On a machine
// with a card the device opens and ALSA has nothing to say either.
TEST(SdlAudioDevice, AlsaWithoutACardPrintsNothingOfItsOwn) {
    const std::string path = tempPath("stderr.txt");
    std::fflush(stderr);
    const int saved = ::dup(2);
    ASSERT_GE(saved, 0);
    FILE* sink = std::fopen(path.c_str(), "w");
    ASSERT_NE(sink, nullptr);
    ::dup2(::fileno(sink), 2);
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "zuzu-no-such-card", 1);  // no card of that name on any machine
    AudioMixer mixer;
    bool opened = false;
    {
        SdlAudioDevice device;
        opened = device.start(mixer);
        device.stop();
    }
    unsetenv("AUDIODEV");
    unsetenv("SDL_AUDIODRIVER");
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(sink);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    EXPECT_EQ(text.find("ALSA lib"), std::string::npos) << text;
    if (!opened) EXPECT_NE(text.find("the game runs silently"), std::string::npos) << text;
}
