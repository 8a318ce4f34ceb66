#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/engine/audio/AudioTestUtil.h"

using namespace engine;
using namespace audiotest;

namespace {

// The // line sits inside the JSON text, so loading this also requires the parser to accept
// comments. Parents come before their children, an order the loader insists on.
constexpr const char* kLayout = R"({
  // a small tree like the game's
  "groups": [ {"name": "Master"},
              {"name": "Music", "parent": "Master", "volumeDb": -6},
              {"name": "SFX", "parent": "Master"} ],
  "parameters": [ {"name": "MasterVolume", "group": "Master", "target": "volume"},
                  {"name": "MusicVolume", "group": "Music", "target": "volume"} ] })";

}  // namespace

TEST(AudioMixer, MasterVolumeSilentAtMinus80AndUnityAtZero) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.loadLayout(kLayout, "test"));
    const SourceId s = mixer.createSource();
    const auto clip = sineClip(440, 0.5, 0.5f);
    mixer.setClip(s, clip);
    mixer.setGroup(s, "SFX");
    mixer.play(s);

    // As a plain gain -80 dB is 0.0001, which would leave peaks of 0.00005 from this 0.5 sine.
    // Exact zeros therefore need the bottom of the range to be treated as off.
    ASSERT_TRUE(mixer.setFloat("MasterVolume", -80.0f));
    for (float v : pullLeft(mixer, 4800)) ASSERT_EQ(v, 0.0f);
    ASSERT_TRUE(mixer.setFloat("MasterVolume", -200.0f));  // clamps, still silent
    EXPECT_EQ(*mixer.getFloat("MasterVolume"), -80.0f);
    for (float v : pullLeft(mixer, 2400)) ASSERT_EQ(v, 0.0f);

    ASSERT_TRUE(mixer.setFloat("MasterVolume", 0.0f));
    // The source kept moving while it was silent: 4800 + 2400 frames put it at 7200. The position
    // must be read before the next pull, because it says which clip sample the first new frame
    // should equal. The 24000-frame clip is long enough for the 4800 frames compared.
    const std::size_t at = static_cast<std::size_t>(mixer.timeSamples(s));
    const auto out = pullLeft(mixer, 4800);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], clip->samples[at + i]) << i;  // bit-exact at unity
}

TEST(AudioMixer, GroupVolumesMultiplyInDecibels) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.loadLayout(kLayout, "test"));
    const SourceId s = mixer.createSource();
    // With a constant level each frame shows the gain directly, with no waveform to take into
    // account.
    mixer.setClip(s, dcClip(1.0, 0.5f));
    mixer.setGroup(s, "Music");
    mixer.play(s);
    // Only Master is set here; Music keeps the -6 dB from the layout. The two add up to -12 dB, a
    // gain of about 0.251, so 0.5 comes out near 0.126.
    ASSERT_TRUE(mixer.setFloat("MasterVolume", -6.0f));
    const auto out = pullLeft(mixer, 1000);
    // Music -6 dB and Master -6 dB: 0.5 x 10^(-12/20).
    EXPECT_NEAR(out[500], 0.5f * std::pow(10.0f, -12.0f / 20.0f), 1e-5f);
}

TEST(AudioMixer, UnknownParameterAndGroupAreRefusedAndLogged) {
    AudioMixer mixer;
    LogCapture log;
    EXPECT_FALSE(mixer.setFloat("NoSuchThing", 1.0f));
    EXPECT_FALSE(mixer.getFloat("NoSuchThing").has_value());
    EXPECT_TRUE(log.contains("NoSuchThing"));
    EXPECT_FALSE(mixer.setFloat("MasterVolume", std::nanf("")));
    const SourceId s = mixer.createSource();
    // No layout is loaded in this test, yet the source belongs to Master. The refused move must
    // leave it there instead of leaving it with no group.
    EXPECT_FALSE(mixer.setGroup(s, "Nowhere"));
    EXPECT_EQ(mixer.group(s), "Master");
    // Operations on a destroyed source do nothing and do not crash.
    mixer.destroySource(s);
    mixer.play(s);
    EXPECT_FALSE(mixer.isPlaying(s));
}

TEST(AudioMixer, BadLayoutsKeepThePreviousOne) {
    struct Case {
        const char* name;
        const char* json;
    };
    const Case cases[] = {
        {"not json", "{ groups: "},
        {"no groups", R"({"parameters": []})"},
        {"root with parent", R"({"groups": [{"name": "A", "parent": "B"}]})"},
        {"parent declared later",
         R"({"groups": [{"name": "A"}, {"name": "B", "parent": "C"}, {"name": "C", "parent": "A"}]})"},
        {"duplicate", R"({"groups": [{"name": "A"}, {"name": "A", "parent": "A"}]})"},
        {"pitch target without effect",
         R"({"groups": [{"name": "A"}], "parameters": [{"name": "P", "group": "A", "target": "pitch"}]})"},
        {"unknown target",
         R"({"groups": [{"name": "A"}], "parameters": [{"name": "P", "group": "A", "target": "colour"}]})"},
    };
    for (const auto& c : cases) {
        AudioMixer mixer;
        ASSERT_TRUE(mixer.loadLayout(kLayout, "good"));
        LogCapture log;
        EXPECT_FALSE(mixer.loadLayout(c.json, c.name)) << c.name;
        EXPECT_TRUE(log.contains(c.name)) << c.name;
        EXPECT_TRUE(mixer.hasGroup("Music")) << c.name;
        EXPECT_TRUE(mixer.getFloat("MusicVolume").has_value()) << c.name;
    }
}

TEST(AudioMixer, ShippedLayoutLoadsWithTheGamesParameters) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.loadLayoutFile(contentPath("audio/mixer.json")));
    for (const char* p : {"MasterVolume", "PitchShifter", "FFTShifter", "MusicVolume", "CharVolume", "UIVolume"})
        EXPECT_TRUE(mixer.getFloat(p).has_value()) << p;
    // Values outside the range are accepted and clamped, so setFloat still returns true: 5 comes
    // down to 2 here, and 100 goes up to 256 below.
    EXPECT_TRUE(mixer.setFloat("PitchShifter", 5.0f));
    EXPECT_FLOAT_EQ(*mixer.getFloat("PitchShifter"), 2.0f);
    EXPECT_TRUE(mixer.setFloat("FFTShifter", 100.0f));
    EXPECT_FLOAT_EQ(*mixer.getFloat("FFTShifter"), 256.0f);
}

TEST(AudioMixer, PitchChangesPlayingLength) {
    // A 0.5 s clip: rate 2 plays it in 0.25 s, rate 0.5 in 1 s, each within a block.
    for (const float pitch : {1.0f, 2.0f, 0.5f}) {
        AudioMixer mixer;
        const SourceId s = mixer.createSource();
        mixer.setClip(s, dcClip(0.5));
        mixer.setPitch(s, pitch);
        mixer.play(s);
        int frames = 0;
        // The cap of 96000 frames is twice the longest expected run (48000 at pitch 0.5). It turns
        // a source that never ends into a failed check instead of a hang.
        while (mixer.isPlaying(s) && frames < 48000 * 2) {
            pullLeft(mixer, 256);
            frames += 256;
        }
        // Frames are counted in whole blocks, so a clip ending inside a block counts to that
        // block's end: 24000 frames take 94 blocks, or 24064. Hence the tolerance of one block.
        EXPECT_NEAR(frames, 24000 / pitch, 256) << pitch;
        // The samples themselves: sounding span of the output.
        mixer.play(s);
        // Playing again after the end starts from the beginning. 60000 frames leave room for the
        // slowest case, and the 0.25 level stays well above the 0.1 threshold.
        const auto out = pullLeft(mixer, 60000);
        const auto [first, last] = soundingSpan(out, 0.1f);
        EXPECT_EQ(first, 0u);
        EXPECT_NEAR(static_cast<double>(last), 24000.0 / pitch, 3.0) << pitch;
    }
}

TEST(AudioMixer, ClipAtAnotherRateIsResampled) {
    AudioMixer mixer;
    const SourceId s = mixer.createSource();
    // Each clip sample has to last three output frames. If the clip's rate were ignored, the tone
    // would come out at 1500 Hz.
    mixer.setClip(s, sineClip(500, 1.0, 0.5f, 16000));  // the microphone's rate
    mixer.play(s);
    const auto out = pullLeft(mixer, 24000);
    // Measures 9600 frames, 100 periods of the tone, after skipping the first 4800.
    EXPECT_NEAR(fundamentalHz(out.data() + 4800, 9600, 48000), 500.0, 2.0);
}

TEST(AudioMixer, DelayedPlayStartsOnTheRightSample) {
    // The delays come to 0, 48, 12000 and 16000 frames. With chunks of 300, frame 12000 opens a
    // chunk while 48 and 16000 fall inside one, so both kinds of start are covered.
    for (const double delay : {0.0, 0.001, 0.25, 1.0 / 3.0}) {
        AudioMixer mixer;
        const SourceId s = mixer.createSource();
        mixer.setClip(s, dcClip(0.1));
        pullLeft(mixer, 100);  // the mixer has been running a while: the delay counts from now
        mixer.play(s, delay);
        // A source waiting for its delay already counts as playing.
        EXPECT_TRUE(mixer.isPlaying(s));
        const auto out = pullLeft(mixer, 24000, 300);  // odd chunk size: not the block size
        const auto [first, last] = soundingSpan(out, 0.1f);
        EXPECT_EQ(static_cast<long>(first), std::lround(delay * 48000)) << delay;
        EXPECT_EQ(last - first, 4800u) << delay;
    }
}

TEST(AudioMixer, LoopedSourceLoopsAndStopEnds) {
    AudioMixer mixer;
    const SourceId s = mixer.createSource();
    const auto clip = sineClip(480, 0.1, 0.5f);  // exactly 48 cycles: seamless
    mixer.setClip(s, clip);
    mixer.setLoop(s, true);
    mixer.play(s);
    const auto out = pullLeft(mixer, 48000);  // ten times the clip
    EXPECT_TRUE(mixer.isPlaying(s));
    for (std::size_t i = 0; i < out.size(); i += 997)
        ASSERT_NEAR(out[i], clip->samples[i % clip->frames()], 1e-5f) << i;
    EXPECT_NEAR(mixer.time(s), 0.0, 1e-9);  // exactly ten loops: back at the start
    mixer.stop(s);
    EXPECT_FALSE(mixer.isPlaying(s));
    for (float v : pullLeft(mixer, 1024)) ASSERT_EQ(v, 0.0f);
}

TEST(AudioMixer, PauseKeepsPositionAndPositionIsSettable) {
    AudioMixer mixer;
    const SourceId s = mixer.createSource();
    mixer.setClip(s, dcClip(1.0));
    mixer.play(s);
    pullLeft(mixer, 4800);
    EXPECT_EQ(mixer.timeSamples(s), 4800);
    mixer.pause(s);
    EXPECT_FALSE(mixer.isPlaying(s));
    for (float v : pullLeft(mixer, 4800)) ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(mixer.timeSamples(s), 4800);
    mixer.unpause(s);
    pullLeft(mixer, 2400);
    // 4800 + 2400 frames make 0.15 s; the 4800 frames pulled during the pause must not count.
    EXPECT_NEAR(mixer.time(s), 0.15, 1e-9);
    // 0.95 s is frame 45600 of 48000, which leaves 2400 frames, half of what is pulled next.
    mixer.setTime(s, 0.95);
    pullLeft(mixer, 4800);
    EXPECT_FALSE(mixer.isPlaying(s));  // ran off the end
    // The position can be set on a source that has already ended.
    mixer.setTimeSamples(s, 100);
    EXPECT_EQ(mixer.timeSamples(s), 100);
}

TEST(AudioMixer, SpectrumOfAPureTonePeaksInItsBin) {
    struct Case {
        int bins;
        double freq;
        SpectrumWindow window;
    };
    const Case cases[] = {
        {1024, 48000.0 * 100 / 2048, SpectrumWindow::Blackman},  // on bin 100
        {1024, 48000.0 * 100 / 2048, SpectrumWindow::Rectangular},
        {64, 48000.0 * 10 / 128, SpectrumWindow::Hann},
        {8192, 1000.0, SpectrumWindow::BlackmanHarris},  // between bins
    };
    for (const auto& c : cases) {
        AudioMixer mixer;
        const SourceId s = mixer.createSource();
        mixer.setClip(s, sineClip(c.freq, 1.0, 1.0f));
        mixer.setMute(s, true);  // the readout is taken before mute: a muted monitor can be measured
        mixer.play(s);
        const auto out = pullLeft(mixer, 20000);
        for (float v : out) ASSERT_EQ(v, 0.0f);
        std::vector<float> bins(static_cast<std::size_t>(c.bins));
        mixer.getSpectrum(s, bins, c.window);
        const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
        const double expected = c.freq * 2 * c.bins / 48000.0;
        EXPECT_NEAR(static_cast<double>(peak), expected, 0.51) << c.bins;
        EXPECT_GT(bins[peak], 0.4f) << c.bins;  // full scale reads about 1/2
        EXPECT_LT(bins[peak], 0.52f) << c.bins;
    }
}

TEST(AudioMixer, SpectrumAndOutputDataFollowTheSource) {
    AudioMixer mixer;
    const SourceId s = mixer.createSource();
    mixer.setClip(s, dcClip(0.1, 0.25f));
    mixer.setVolume(s, 0.5f);
    mixer.play(s);
    pullLeft(mixer, 2048);
    std::vector<float> last(512);
    mixer.getOutputData(s, last);
    for (float v : last) ASSERT_FLOAT_EQ(v, 0.125f);  // after the source's volume
    pullLeft(mixer, 48000);                           // stopped long ago: the readout has gone silent
    std::vector<float> bins(256);
    mixer.getSpectrum(s, bins);
    for (float b : bins) ASSERT_EQ(b, 0.0f);
    LogCapture log;
    std::vector<float> odd(100, 1.0f);
    mixer.getSpectrum(s, odd);
    EXPECT_TRUE(log.contains("power of two"));
    EXPECT_EQ(odd[0], 0.0f);
}

TEST(AudioMixer, LimiterKeepsAPileOfLoudSoundsBelowFullScale) {
    AudioMixer mixer;
    std::vector<SourceId> ids;
    // Six sines of 0.9 could add up to 5.4. The upper bound below shows that the limiter holds,
    // the lower one that it does not simply crush the mix.
    for (int i = 0; i < 6; ++i) {
        ids.push_back(mixer.createSource());
        mixer.setClip(ids.back(), sineClip(300 + 50 * i, 0.5, 0.9f));
        mixer.play(ids.back());
    }
    float peak = 0;
    for (float v : pullLeft(mixer, 24000)) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, AudioMixer::kLimiterThreshold + 1e-6f);
    EXPECT_GT(peak, 0.8f);
}

TEST(AudioMixer, GameThreadControlWhileTheAudioThreadRenders) {
    // The audio thread pulls as a device would while the game thread changes everything it may.
    AudioMixer mixer;
    ASSERT_TRUE(mixer.loadLayoutFile(contentPath("audio/mixer.json")));
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> buf(2 * 512);
        // The flag is atomic because one thread writes it while the other reads it; it must be set
        // before join, or this loop would never end.
        while (!done) {
            mixer.render(buf.data(), 512);
            std::this_thread::sleep_for(std::chrono::microseconds(200));  // a device's pace, roughly
        }
    });
    const auto clip = sineClip(440, 0.05);
    std::vector<float> bins(1024);
    for (int i = 0; i < 500; ++i) {
        const SourceId s = mixer.createSource();
        mixer.setClip(s, clip);
        mixer.setGroup(s, i % 2 ? "Voice" : "SFX");
        mixer.setPitch(s, 0.5f + (i % 7) * 0.3f);
        mixer.play(s, (i % 3) * 0.001);
        mixer.setFloat("PitchShifter", 0.5f + (i % 4) * 0.5f);
        mixer.getSpectrum(s, bins);
        // Four in five sources are destroyed right after play, some while still waiting for their
        // delay. The other 100 stay, so the mixer also grows under the audio thread.
        if (i % 5) mixer.destroySource(s);
    }
    done = true;
    audio.join();
    EXPECT_GT(mixer.framesRendered(), 0u);
}

// Time passing with nobody listening moves every source exactly as rendering does: a delayed
// start, a clip running off its end, a pitched loop wrapping; and an analysed (muted, measured)
// source reads the same spectrum and output data either way.
TEST(AudioMixer, AdvanceMovesSourcesAsRenderDoes) {
    struct Mixers {
        AudioMixer heard, unheard;
        std::vector<std::pair<SourceId, SourceId>> sources;
        void add(const AudioClipPtr& clip, float pitch, bool loop, double delay, bool analysed) {
            SourceId a = heard.createSource(), b = unheard.createSource();
            for (auto [m, id] : {std::pair{&heard, a}, std::pair{&unheard, b}}) {
                m->setClip(id, clip);
                m->setPitch(id, pitch);
                m->setLoop(id, loop);
                m->setMute(id, analysed);
                if (analysed) m->setAnalysed(id, true);
                m->play(id, delay);
            }
            sources.emplace_back(a, b);
        }
    } m;
    m.add(dcClip(0.05), 1.0f, false, 0.01, false);             // runs off its end
    m.add(sineClip(440, 0.1, 0.5f), 1.37f, true, 0.0, false);  // pitched loop
    m.add(sineClip(300, 0.3, 0.8f), 0.9f, false, 0.02, true);  // the recorder's kind
    for (int chunk : {735, 735, 1000, 256, 4000, 735}) {
        std::vector<float> out(static_cast<std::size_t>(2 * chunk));
        m.heard.render(out.data(), chunk);
        m.unheard.advance(chunk);
        for (auto [a, b] : m.sources) {
            ASSERT_EQ(m.heard.isPlaying(a), m.unheard.isPlaying(b)) << chunk;
            ASSERT_EQ(m.heard.time(a), m.unheard.time(b)) << chunk;
        }
        auto [a, b] = m.sources.back();
        std::vector<float> binsA(256), binsB(256), outA(512), outB(512);
        m.heard.getSpectrum(a, binsA, SpectrumWindow::Rectangular);
        m.unheard.getSpectrum(b, binsB, SpectrumWindow::Rectangular);
        m.heard.getOutputData(a, outA);
        m.unheard.getOutputData(b, outB);
        ASSERT_EQ(binsA, binsB) << chunk;
        ASSERT_EQ(outA, outB) << chunk;
    }
    EXPECT_FALSE(m.unheard.isPlaying(m.sources[0].second));
    EXPECT_TRUE(m.unheard.isPlaying(m.sources[1].second));
    EXPECT_EQ(m.heard.framesRendered(), m.unheard.framesRendered());
}
