#include "engine/audio/PitchShiftEffect.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioTestUtil.h"

using namespace engine;
using namespace audiotest;

namespace {

// A voice-like vowel: a 200 Hz fundamental with falling harmonics and a gentle swell, 1 s.
AudioClipPtr vowelClip(double f0 = 200.0, double seconds = 1.0) {
    const int rate = 48000;
    std::vector<float> s(static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0;
        for (int h = 1; h <= 8; ++h) v += std::sin(2 * std::numbers::pi * f0 * h * t) / h;
        const double edge = std::min({1.0, t / 0.01, (seconds - t) / 0.01});
        s[i] = static_cast<float>(0.3 * v * edge);
    }
    return makeClip("vowel", rate, 1, std::move(s));
}

struct Shifted {
    std::vector<float> out;
    int underflow = 0;
};

Shifted playThroughVoice(float ratio, int window, const AudioClipPtr& clip) {
    AudioMixer mixer;
    EXPECT_TRUE(mixer.loadLayoutFile(contentPath("audio/mixer.json")));
    EXPECT_TRUE(mixer.setFloat("PitchShifter", ratio));
    EXPECT_TRUE(mixer.setFloat("FFTShifter", static_cast<float>(window)));
    const SourceId s = mixer.createSource();
    mixer.setClip(s, clip);
    EXPECT_TRUE(mixer.setGroup(s, "Voice"));
    mixer.play(s);
    return {pullLeft(mixer, 48000 * 3), 0};
}

}  // namespace

TEST(PitchShift, RaisesTheFundamentalByTheRatioAndKeepsTheLength) {
    struct Case {
        float ratio;
        int window;
    };
    const Case cases[] = {{1.6f, 1024}, {2.0f, 1024}, {0.5f, 1024}, {1.25f, 256}, {1.5f, 4096}};
    const auto clip = vowelClip();
    for (const auto& c : cases) {
        const auto shifted = playThroughVoice(c.ratio, c.window, clip);
        const auto& out = shifted.out;
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        ASSERT_GT(peak, 0.1f) << c.ratio;
        const auto [first, last] = soundingSpan(out, 0.05f * peak);
        const double length = static_cast<double>(last - first) / 48000.0;
        EXPECT_NEAR(length, 1.0, 0.05) << "ratio " << c.ratio << " window " << c.window;
        // Pitch from the steady middle of what came out.
        const std::size_t mid = (first + last) / 2;
        const double f = fundamentalHz(out.data() + mid - 4800, 9600, 48000);
        EXPECT_NEAR(f / 200.0, c.ratio, 0.03 * c.ratio)
            << "ratio " << c.ratio << " window " << c.window << " measured " << f;
    }
}

TEST(PitchShift, StreamsWithoutGapsOrJumps) {
    // A steady tone through the effect must come out steady: no underflow gaps, no sudden
    // steps between neighbouring samples bigger than the tone itself can make.
    PitchShiftEffect effect(48000, 256);
    effect.setRatio(1.5f);
    std::vector<float> block(512);
    double phase = 0;
    std::vector<float> out;
    for (int b = 0; b < 400; ++b) {
        for (int i = 0; i < 256; ++i) {
            const float v = 0.4f * static_cast<float>(std::sin(phase));
            phase += 2 * std::numbers::pi * 300 / 48000;
            block[2 * i] = block[2 * i + 1] = v;
        }
        effect.process(block.data(), 256, true);
        for (int i = 0; i < 256; ++i) out.push_back(block[2 * i]);
    }
    EXPECT_EQ(effect.underflowFrames(), 0);
    const std::size_t from = static_cast<std::size_t>(effect.latencyFrames()) + 4800;
    // 450 Hz at 0.4 moves at most 0.4 x 2 pi x 450 / 48000 = 0.024 per sample.
    float worst = 0;
    for (std::size_t i = from + 1; i < out.size(); ++i) worst = std::max(worst, std::fabs(out[i] - out[i - 1]));
    EXPECT_LT(worst, 0.05f);
    // Once the input stops, the tail drains and the effect goes idle.
    std::fill(block.begin(), block.end(), 0.0f);
    for (int b = 0; b < 400 && effect.isActive(); ++b) effect.process(block.data(), 256, false);
    EXPECT_FALSE(effect.isActive());
}

TEST(PitchShift, TwoSoundsInARowBothComeOutWhole) {
    // The second clip starts after the first has drained: the effect must restart cleanly.
    AudioMixer mixer;
    ASSERT_TRUE(mixer.loadLayoutFile(contentPath("audio/mixer.json")));
    const SourceId s = mixer.createSource();
    mixer.setClip(s, vowelClip(200, 0.5));
    mixer.setGroup(s, "Voice");
    for (int round = 0; round < 2; ++round) {
        mixer.play(s);
        const auto out = pullLeft(mixer, 48000 * 2);
        float peak = 0;
        for (float v : out) peak = std::max(peak, std::fabs(v));
        const auto [first, last] = soundingSpan(out, 0.05f * peak);
        EXPECT_NEAR(static_cast<double>(last - first) / 48000.0, 0.5, 0.025) << round;
    }
}
