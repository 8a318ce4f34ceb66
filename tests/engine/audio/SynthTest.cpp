#include <gtest/gtest.h>

#include "engine/audio/AudioLibrary.h"
#include "engine/audio/SoundRecipe.h"
#include "engine/audio/SoundSynth.h"
#include "tests/engine/audio/AudioTestUtil.h"

using namespace engine;
using namespace audiotest;

namespace {

// The static local is built on the first call and then kept for the rest of the run, so the recipe
// file is loaded once however many tests ask for it. A failed load is therefore reported only in
// the test that happens to call this first; later ones just get the same library.
const AudioLibrary& shipped() {
    static const AudioLibrary library = [] {
        AudioLibrary l;
        EXPECT_TRUE(l.loadFile(contentPath("audio/sounds.json")));
        return l;
    }();
    return library;
}

// Root mean square of the samples in the half-open range [from, to), which must lie inside the
// clip. The sum is kept in double so that long clips don't lose small terms, and the divisor is at
// least 1, so an empty range gives 0 instead of dividing by zero.
double rms(const AudioClip& c, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(c.samples[i]) * c.samples[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from)));
}

}  // namespace

TEST(SoundRecipes, ShippedRecipesRenderEverySoundTheGameNumbers) {
    LogCapture log;
    const auto& lib = shipped();
    for (const char* name :
         {"ui_00_click",        "ui_01_confirm",  "ui_02_shop",    "ui_03_open_panel",      "ui_04_buy",
          "ui_05_coins",        "ui_06_select",   "ui_07_camera",  "ui_08_switch",          "ui_09_bag",
          "ui_10_card_tap",     "ui_11_birthday", "ui_12_flip",    "ui_14_reward_shown",    "ui_16_level_up",
          "ui_18_ball",         "ui_19_pop",      "ui_20_tick",    "ui_22_toothbrush",      "ui_23_rating",
          "ui_24_daily_reward", "ui_wrong_bonk",  "music_00_bath", "music_03_bedroom_game", "music_04_birthday",
          "music_06_menus"})
        EXPECT_TRUE(lib.contains(name)) << name;
    EXPECT_EQ(lib.get("no_such_sound"), nullptr);
    EXPECT_TRUE(log.contains("no_such_sound"));
}

TEST(SoundRecipes, EveryClipFadesAtBothEndsAndNeverClips) {
    const auto& lib = shipped();
    for (const auto& name : lib.names()) {
        const auto clip = lib.get(name);
        ASSERT_TRUE(clip) << name;
        const auto& s = clip->samples;
        const std::size_t fade = static_cast<std::size_t>(0.003 * clip->sampleRate);
        // Longer than both fades together, so the two windows don't overlap and the index from the
        // end below can't wrap.
        ASSERT_GT(s.size(), 2 * fade) << name;
        EXPECT_LT(std::fabs(s.front()), 1e-3f) << name;
        EXPECT_LT(std::fabs(s.back()), 1e-3f) << name;
        // Across the first and last 3 ms the level only grows (or shrinks) under the fade's cap.
        for (std::size_t i = 0; i < fade; ++i) {
            // A raised cosine that climbs from almost 0 to 1. At 48000 Hz the fade is 144 samples:
            // i = 0 allows about 0.0001, i = 71 allows 0.5 and i = 143 allows 1. A clip within
            // full scale that is multiplied by such a fade can't exceed it, whatever its waveform.
            const float cap = 0.5f - 0.5f * std::cos(static_cast<float>(std::numbers::pi) * (i + 1.0f) / fade);
            ASSERT_LE(std::fabs(s[i]), cap + 1e-6f) << name << " start " << i;
            ASSERT_LE(std::fabs(s[s.size() - 1 - i]), cap + 1e-6f) << name << " end " << i;
        }
        float peak = 0;
        for (float v : s) {
            ASSERT_TRUE(std::isfinite(v)) << name;
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(peak, 0.1f) << name;  // and every sound is actually audible
    }
}

TEST(SoundRecipes, InterfaceSoundsAreShortAndMusicIsAQuietTempoExactLoop) {
    const auto& lib = shipped();
    const auto click = lib.get("ui_00_click");
    EXPECT_NEAR(click->lengthSeconds(), 0.03, 0.01);
    for (const auto& name : lib.names()) {
        const auto clip = lib.get(name);
        if (name.rfind("ui_", 0) == 0) {
            EXPECT_LT(clip->lengthSeconds(), 3.0) << name;  // the fanfares are the longest
        }
    }
    struct Loop {
        const char* name;
        double bpm;
    };
    for (const Loop l : {Loop{"music_00_bath", 104}, Loop{"music_03_bedroom_game", 108}, Loop{"music_04_birthday", 100},
                         Loop{"music_06_menus", 90}}) {
        const auto clip = lib.get(l.name);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->lengthSeconds(), 32 * 60.0 / l.bpm, 1e-3) << l.name;  // eight bars, exactly
        float peak = 0;
        for (float v : clip->samples) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 0.31f) << l.name;
        EXPECT_GT(rms(*clip, 0, clip->frames()), 0.02) << l.name;  // not silent in between
    }
}

TEST(SoundRecipes, SeveralInterfaceSoundsAtOnceDoNotClipTheMix) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.loadLayoutFile(contentPath("audio/mixer.json")));
    const auto& lib = shipped();
    for (const char* name :
         {"ui_05_coins", "ui_01_confirm", "ui_04_buy", "ui_16_level_up", "ui_14_reward_shown", "ui_19_pop"}) {
        const SourceId s = mixer.createSource();
        mixer.setClip(s, lib.get(name));
        mixer.setGroup(s, "SFX");
        mixer.play(s);
    }
    const SourceId music = mixer.createSource();
    mixer.setClip(music, lib.get("music_04_birthday"));
    mixer.setGroup(music, "Music");
    mixer.play(music);
    std::vector<float> buf(2 * 48000 * 2);
    mixer.render(buf.data(), 48000 * 2);
    float peak = 0;
    for (float v : buf) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, AudioMixer::kLimiterThreshold + 1e-6f);
    EXPECT_GT(peak, 0.3f);
}

TEST(SoundRecipes, RenderingIsDeterministicAndFollowsTheRecipe) {
    // The // lines are inside the raw string and reach the parser, so the loader has to accept
    // comments in its JSON.
    const char* text = R"({ "sounds": {
        // 1 kHz for 0.2 s with no envelope shaping beyond the fades
        "tone": { "layers": [ {"wave": "sine", "freq": 1000, "attack": 0, "decay": 0, "sustain": 1,
                               "duration": 0.2, "release": 0} ] },
        // starts at -1 and stops mid-cycle: only the fades keep its ends quiet
        "edge": { "layers": [ {"wave": "saw", "freq": 110, "attack": 0, "decay": 0, "sustain": 1,
                               "duration": 0.05, "release": 0} ] },
        "noise": { "peak": 0.5, "layers": [ {"wave": "noise", "duration": 0.1} ] },
        "tune": { "tempo": 120, "tracks": [ {"instrument": [ {"wave": "sine", "release": 0} ],
                                             "gate": 1.0, "notes": "A4:1 R:1 A5:1"} ] } } })";
    // Two separate libraries render the same text, so equal noise shows that the seed doesn't
    // depend on the instance or on earlier rendering.
    AudioLibrary a, b;
    ASSERT_TRUE(a.loadText(text, "inline"));
    ASSERT_TRUE(b.loadText(text, "inline"));
    EXPECT_EQ(a.get("noise")->samples, b.get("noise")->samples);  // seeded noise
    float peak = 0;
    for (float v : a.get("noise")->samples) peak = std::max(peak, std::fabs(v));
    // Random samples would hardly peak at exactly 0.5 by themselves; the clip has to be scaled to
    // the recipe's peak.
    EXPECT_FLOAT_EQ(peak, 0.5f);

    const auto edge = a.get("edge");
    EXPECT_LT(std::fabs(edge->samples.front()), 0.01f);
    EXPECT_LT(std::fabs(edge->samples.back()), 0.01f);
    float edgePeak = 0;
    for (float v : edge->samples) edgePeak = std::max(edgePeak, std::fabs(v));
    EXPECT_GT(edgePeak, 0.9f);  // full level in between

    const auto tone = a.get("tone");
    // 0.2 s at 48000 Hz is 9600 frames; a release of 0 must add no tail.
    EXPECT_EQ(tone->frames(), 9600u);
    // Reads samples 2000 to 6000, well clear of the fades at both ends.
    EXPECT_NEAR(fundamentalHz(tone->samples.data() + 2000, 4000, 48000), 1000.0, 1.0);

    // At tempo 120 a beat is 24000 frames, so A4 fills 0 to 24000, the rest runs to 48000 and A5
    // to 72000. Each window below stays at least 2000 frames away from those borders, so a fade or
    // a neighbouring note doesn't disturb the measurement.
    const auto tune = a.get("tune");  // three beats of half a second
    EXPECT_NEAR(tune->lengthSeconds(), 1.5, 0.01);
    EXPECT_NEAR(fundamentalHz(tune->samples.data() + 5000, 12000, 48000), 440.0, 1.0);
    EXPECT_LT(rms(*tune, 24000 + 2000, 48000 - 2000), 1e-4);  // the rest
    EXPECT_NEAR(fundamentalHz(tune->samples.data() + 50000, 12000, 48000), 880.0, 2.0);
}

TEST(SoundRecipes, BadRecipesAreLoggedAndSkipped) {
    {
        LogCapture log;
        AudioLibrary lib;
        // Three ways for a whole load to fail: JSON that breaks off, valid JSON whose top level
        // isn't an object, and a file that can't be opened. None may leave a sound behind.
        EXPECT_FALSE(lib.loadText("{ \"sounds\": { ", "broken.json"));
        EXPECT_TRUE(log.contains("broken.json"));
        EXPECT_FALSE(lib.loadText("[1, 2]", "array.json"));
        EXPECT_FALSE(lib.loadFile("/nonexistent/sounds.json"));
        EXPECT_EQ(lib.size(), 0u);
    }
    LogCapture log;
    AudioLibrary lib;
    const char* text = R"({ "sounds": {
        "good": { "layers": [ {"wave": "sine"} ] },
        "badWave": { "layers": [ {"wave": "kazoo"} ] },
        "badNumber": { "layers": [ {"freq": "high"} ] },
        "negative": { "layers": [ {"duration": -1} ] },
        "noParts": { "volume": 0.5 },
        "badNote": { "tracks": [ {"instrument": [ {"wave": "sine"} ], "notes": "H9:1"} ] },
        "noBeats": { "tracks": [ {"instrument": [ {"wave": "sine"} ], "notes": "C4"} ] },
        "unknownInstrument": { "tracks": [ {"instrument": "theremin", "notes": "C4:1"} ] },
        "typo": { "layers": [ {"wave": "sine", "frequency": 300} ] } } })";
    // One bad entry doesn't fail the load: the call still succeeds, and each faulty sound is left
    // out on its own.
    ASSERT_TRUE(lib.loadText(text, "mixed.json"));
    EXPECT_TRUE(lib.contains("good"));
    EXPECT_TRUE(lib.contains("typo"));  // an unknown key is only warned about
    EXPECT_TRUE(log.contains("frequency"));
    for (const char* bad : {"badWave", "badNumber", "negative", "noParts", "badNote", "noBeats", "unknownInstrument"}) {
        EXPECT_FALSE(lib.contains(bad)) << bad;
        // The quotes make the match cover the whole name, so a longer word that contains it
        // doesn't count.
        EXPECT_TRUE(log.contains(std::string("'") + bad + "'")) << bad;
    }
}

// A sound that cannot be made is handed out as silence, named once in the log, so a scene
// that names it still loads; a name no recipe file ever held stays unknown (a typo), unless a
// file could not be read at all, when any name may be a lost sound.
TEST(SoundRecipes, SoundsThatCannotBeMadeAreSilentAndNamedOnce) {
    auto silent = [](const AudioClipPtr& c) {
        if (!c || c->samples.empty()) return false;
        for (float v : c->samples)
            if (v != 0.f) return false;
        return true;
    };
    {
        LogCapture log;
        AudioLibrary lib;
        ASSERT_TRUE(lib.loadText(R"({ "sounds": { "good": { "layers": [ {"wave": "sine"} ] },
                                     "huge": { "length": 1e12, "layers": [ {"wave": "sine"} ] } } })",
                                 "one-bad.json"));
        ASSERT_NE(lib.get("good"), nullptr);
        EXPECT_FALSE(silent(lib.get("good")));
        EXPECT_TRUE(silent(lib.get("huge")));
        EXPECT_TRUE(silent(lib.get("huge")));
        EXPECT_EQ(lib.get("typo"), nullptr) << "a name no recipe held is no sound";
        EXPECT_EQ(log.count("sound 'huge' has a recipe that cannot be made; it stays silent"), 1) << log.text();
    }
    LogCapture log;
    AudioLibrary lib;
    EXPECT_FALSE(lib.loadText(R"({ "sounds": { "good": { "layers": [ {"wave": "sine"} )", "cut.json"));
    EXPECT_TRUE(silent(lib.get("good")));
    EXPECT_TRUE(silent(lib.get("anything")));
    lib.get("good");
    EXPECT_EQ(log.count("sound 'good' is not known (the sound recipes could not be read); it stays silent"), 1)
        << log.text();
}

TEST(SoundRecipes, NoteNames) {
    struct Case {
        const char* name;
        int midi;
    };
    for (const Case c : {Case{"C4", 60}, Case{"A4", 69}, Case{"F#5", 78}, Case{"Bb3", 58}, Case{"C-1", 0},
                         Case{"60", 60}, Case{"c4", 60}})
        EXPECT_EQ(parseNoteName(c.name), c.midi) << c.name;
    for (const char* bad : {"", "H4", "C", "C#", "4C", "C4x", "60a"})
        EXPECT_FALSE(parseNoteName(bad).has_value()) << bad;
}
