// The file-fed microphone (heard in frame time, then silence), the recording buffer it shares
// with the SDL capture, and the SDL capture itself on SDL's disk driver.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/audio/MicrophoneBuffer.h"
#include "engine/audio/MicrophoneFile.h"
#include "engine/audio/MicrophoneSdl.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

// Values rise from 1/frames to 1 and are never zero, so recorded sound can be told from silence.
// Channels after the first are negated, which makes a stereo ramp cancel to zero when mixed down.
AudioClip ramp(int rate, int frames, int channels = 1) {
    AudioClip c;
    c.sampleRate = rate;
    c.channels = channels;
    for (int i = 0; i < frames; ++i)
        for (int ch = 0; ch < channels; ++ch) c.samples.push_back(static_cast<float>(i + 1) / frames * (ch ? -1 : 1));
    return c;
}

}  // namespace

TEST(MicrophoneBuffer, WritesWrapOnlyWhenLooping) {
    struct Case {
        bool loop;
        long written;  // frames offered in total (in chunks of 3)
        long expectTaken;
        long expectPosition;
    } cases[] = {{false, 12, 10, 10}, {true, 12, 12, 2}, {true, 10, 10, 0}, {false, 9, 9, 9}};
    for (auto& c : cases) {
        auto b = MicrophoneBuffer::create("m", 10, 1, c.loop);  // 10 frames
        ASSERT_TRUE(b);
        long taken = 0;
        for (long i = 0; i < c.written; i += 3) {
            std::vector<float> chunk;
            for (long k = i; k < std::min(c.written, i + 3); ++k) chunk.push_back(static_cast<float>(k));
            taken += b->write(chunk);
        }
        EXPECT_EQ(taken, c.expectTaken) << "loop " << c.loop << " written " << c.written;
        EXPECT_EQ(b->position(), c.expectPosition) << "loop " << c.loop << " written " << c.written;
        // The newest frame sits just below the position (a ring overwrites the oldest).
        long last = c.expectPosition == 0 ? 9 : c.expectPosition - 1;
        EXPECT_EQ(b->clip()->samples[last], static_cast<float>(std::min(c.written, c.loop ? c.written : 10) - 1));
    }
    EXPECT_FALSE(MicrophoneBuffer::create("m", 48000, 601, false));
    EXPECT_FALSE(MicrophoneBuffer::create("m", 0, 10, false));
    EXPECT_FALSE(MicrophoneBuffer::create("m", 16000, 0, false));
}

TEST(FileMicrophone, HearsTheFileInFrameTimeThenSilence) {
    double now = 5.0;  // the clock does not start at zero
    AudioClip file = ramp(1000, 500, 2);
    // The clock is captured by reference, so changing `now` is all it takes to let time pass.
    // Position is asked for after each step, before the samples are looked at.
    FileMicrophone mic(file, [&] { return now; });
    ASSERT_EQ(mic.devices(), std::vector<std::string>{"mic-file"});
    EXPECT_EQ(mic.deviceCaps("mic-file").minRate, 1000);
    EXPECT_EQ(mic.deviceCaps("mic-file").maxRate, 1000);
    EXPECT_EQ(mic.deviceCaps("other").maxRate, 0);

    AudioClipPtr clip = mic.start("mic-file", false, 2, 1000);
    ASSERT_TRUE(clip);
    // The clip has its full length from the start, 2 s at 1000 Hz; position tells how much of it
    // is recorded.
    EXPECT_EQ(clip->frames(), 2000u);
    EXPECT_EQ(mic.position("mic-file"), 0);
    now += 0.25;
    EXPECT_EQ(mic.position("mic-file"), 250);
    EXPECT_TRUE(mic.isRecording("mic-file"));
    now += 0.5;
    EXPECT_EQ(mic.position("mic-file"), 750);
    // Stereo is mixed down: the ramp's channels cancel to exactly zero, so test a mono file too.
    EXPECT_EQ(clip->samples[100], 0.0f);
    now += 2.0;
    // 2.75 s have passed since the start, but the position stops at the clip's 2000 frames.
    EXPECT_EQ(mic.position("mic-file"), 2000);  // full, not looping: recording has stopped
    EXPECT_FALSE(mic.isRecording("mic-file"));

    AudioClip monoFile = ramp(1000, 500);
    FileMicrophone mono(monoFile, [&] { return now; });
    AudioClipPtr m = mono.start("mic-file", true, 1, 1000);
    now += 0.7;
    EXPECT_EQ(mono.position("mic-file"), 700);
    for (int i : {0, 249, 499}) EXPECT_FLOAT_EQ(m->samples[i], monoFile.samples[i]) << i;
    for (int i : {500, 699}) EXPECT_EQ(m->samples[i], 0.0f) << "after the file: silence at " << i;
    now += 0.5;  // looping: wraps and overwrites the start with silence
    EXPECT_EQ(mono.position("mic-file"), 200);
    EXPECT_TRUE(mono.isRecording("mic-file"));
    // This sample held 0.002, the start of the ramp. At 1.2 s the ring has gone round once and
    // written silence over it.
    EXPECT_EQ(m->samples[0], 0.0f);
    mono.end("mic-file");
    EXPECT_FALSE(mono.isRecording("mic-file"));
    EXPECT_EQ(mono.position("mic-file"), 0);
    EXPECT_EQ(m->frames(), 1000u);  // the clip outlives the recording
}

TEST(FileMicrophone, ResamplesToTheAskedRateAndRefusesBadRequests) {
    double now = 0;
    AudioClip file = ramp(1000, 1000);
    FileMicrophone mic(file, [&] { return now; });
    AudioClipPtr clip = mic.start("mic-file", false, 1, 2000);
    ASSERT_TRUE(clip);
    now = 0.5;
    EXPECT_EQ(mic.position("mic-file"), 1000);
    // At twice the file's rate, clip frame 400 is file frame 200, while 401 falls halfway between
    // 200 and 201 and must be their mean.
    EXPECT_NEAR(clip->samples[400], file.samples[200], 1e-6);
    EXPECT_NEAR(clip->samples[401], (file.samples[200] + file.samples[201]) / 2, 1e-6);

    std::vector<std::string> logged;
    // The sink writes to a local vector, so the old one has to be put back before the test
    // returns.
    auto old = log::setSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
    EXPECT_FALSE(mic.start("USB headset", false, 1, 1000));
    EXPECT_FALSE(mic.start("mic-file", false, 10000, 48000));
    // A file that cannot be read leaves no device to record from, and the log must name its path.
    FileMicrophone missing("/nonexistent/voice.wav", [&] { return now; });
    EXPECT_TRUE(missing.devices().empty());
    EXPECT_FALSE(missing.start("mic-file", false, 1, 1000));
    log::setSink(old);
    ASSERT_GE(logged.size(), 3u);
    bool named = false;
    for (auto& l : logged) named |= l.find("/nonexistent/voice.wav") != std::string::npos;
    EXPECT_TRUE(named);
}

// A new recording takes over the last one's buffer when nobody holds it (no 50 ms allocation
// per listen), and never one that is still in use.
TEST(FileMicrophone, ReusesAReleasedBufferButNeverOneStillHeld) {
    double now = 0;
    AudioClip file = ramp(1000, 300);
    FileMicrophone mic(file, [&] { return now; });
    AudioClipPtr first = mic.start("mic-file", false, 2, 1000);
    const float* memory = first->samples.data();
    now = 1;
    ASSERT_EQ(mic.position("mic-file"), 1000);
    mic.end("mic-file");
    AudioClipPtr held = mic.start("mic-file", false, 2, 1000);  // `first` is still held here
    EXPECT_NE(held->samples.data(), memory);
    EXPECT_FLOAT_EQ(first->samples[100], file.samples[100]) << "a held clip is never overwritten";
    first.reset();
    mic.end("mic-file");
    const float* heldMemory = held->samples.data();
    held.reset();
    AudioClipPtr again = mic.start("mic-file", false, 2, 1000);
    EXPECT_EQ(again->samples.data(), heldMemory);
    EXPECT_EQ(mic.position("mic-file"), 0);
    now = 1.1;
    EXPECT_EQ(mic.position("mic-file"), 100);
    EXPECT_EQ(again->samples[50], 0.0f) << "the first recording heard the file to its end";
    mic.end("mic-file");
    again.reset();
    AudioClipPtr other = mic.start("mic-file", false, 3, 1000);  // another size: a new buffer
    EXPECT_EQ(other->frames(), 3000u);
}

// Each recording goes on through the file where the last one stopped (at its own rate), and
// after the file's end hears silence; it never starts the file again.
TEST(FileMicrophone, EachRecordingGoesOnWhereTheLastStopped) {
    double now = 0;
    AudioClip file = ramp(1000, 1000);
    FileMicrophone mic(file, [&] { return now; });
    AudioClipPtr a = mic.start("mic-file", false, 2, 1000);
    now = 0.3;
    ASSERT_EQ(mic.position("mic-file"), 300);
    EXPECT_FLOAT_EQ(a->samples[0], file.samples[0]);
    mic.end("mic-file");
    a.reset();
    now = 5;  // time between recordings is not heard
    AudioClipPtr b = mic.start("mic-file", false, 2, 2000);
    now = 5.1;
    ASSERT_EQ(mic.position("mic-file"), 200);
    EXPECT_NEAR(b->samples[0], file.samples[300], 1e-6) << "the second goes on at frame 300";
    EXPECT_NEAR(b->samples[100], file.samples[350], 1e-6);
    mic.end("mic-file");
    b.reset();
    AudioClipPtr c = mic.start("mic-file", false, 2, 1000);
    now = 6.0;
    ASSERT_EQ(mic.position("mic-file"), 900);
    EXPECT_FLOAT_EQ(c->samples[0], file.samples[400]);
    EXPECT_FLOAT_EQ(c->samples[599], file.samples[999]);
    EXPECT_EQ(c->samples[600], 0.0f) << "the end of the file: silence";
    mic.end("mic-file");
    c.reset();
    AudioClipPtr d = mic.start("mic-file", false, 1, 1000);
    now = 6.5;
    ASSERT_EQ(mic.position("mic-file"), 500);
    EXPECT_EQ(d->samples[10], 0.0f) << "heard to its end, the file does not start again";
}

TEST(FileMicrophone, ReadsAWavFile) {
    auto path = std::filesystem::temp_directory_path() / "zuzu-mic-test.wav";
    AudioClip file = ramp(8000, 800);
    ASSERT_TRUE(writeWavFile(path.string(), file));
    double now = 0;
    FileMicrophone mic(path.string(), [&] { return now; });
    AudioClipPtr clip = mic.start("mic-file", false, 1, 8000);
    ASSERT_TRUE(clip);
    // 0.1 s at 8000 Hz is 800 frames, the whole file.
    now = 0.1;
    EXPECT_EQ(mic.position("mic-file"), 800);
    EXPECT_NEAR(clip->samples[400], file.samples[400], 1.0 / 32768 + 1e-6);  // 16-bit file
    std::filesystem::remove(path);
}

// SDL's disk driver captures from a raw file: proof that the callback path fills the buffer.
TEST(SdlMicrophone, CapturesThroughSdlCallback) {
    auto raw = std::filesystem::temp_directory_path() / "zuzu-mic-capture.raw";
    {
        std::ofstream out(raw, std::ios::binary);
        std::vector<float> tone(48000);
        for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(i * 0.1f);
        out.write(reinterpret_cast<const char*>(tone.data()), tone.size() * sizeof(float));
    }
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILEIN", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
        SdlMicrophone mic;
        if (!mic.ok()) GTEST_SKIP() << "SDL audio unavailable";
        auto devices = mic.devices();
        std::string name = devices.empty() ? std::string() : devices.front();
        if (devices.empty()) GTEST_SKIP() << "the disk driver lists no capture device here";
        EXPECT_EQ(mic.deviceCaps(name).minRate, SdlMicrophone::kMinRate);
        AudioClipPtr clip = mic.start(name, false, 1, 16000);
        ASSERT_TRUE(clip);
        for (int i = 0; i < 200 && mic.position(name) < 4000; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        long pos = mic.position(name);
        EXPECT_GE(pos, 4000);
        float peak = 0;
        for (long i = 0; i < pos; ++i) peak = std::max(peak, std::fabs(clip->samples[i]));
        EXPECT_GT(peak, 0.3f);
        mic.end(name);
        EXPECT_FALSE(mic.isRecording(name));
    }
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILEIN");
    unsetenv("SDL_DISKAUDIODELAY");
    std::filesystem::remove(raw);
}
