// The listen-and-repeat loop on the real mixer (headless, pulled in frame time) and the
// file-fed microphone: when the recorder hears voice, what clip it cuts, what a stop delivers,
// and the record-play-record loop with its clip ownership.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/audio/MicrophoneFile.h"
#include "engine/audio/WavFile.h"
#include "engine/clock/SettableClock.h"
#include "engine/components/AudioSetup.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "engine/store/Store.h"
#include "game/voice/AudioPlayer.h"
#include "game/voice/AudioRecorder.h"
#include "game/voice/ScenexManager.h"

using namespace engine;

namespace {

constexpr int kRate = 22050;  // what espeak-ng writes; the file microphone's only rate

std::vector<float> silence(double seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }
std::vector<float> tone(double seconds, double hz = 440, float amp = 0.5f) {
    std::vector<float> v(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < v.size(); ++i) v[i] = amp * static_cast<float>(std::sin(2 * M_PI * hz * i / kRate));
    return v;
}
AudioClip clipOf(std::initializer_list<std::vector<float>> parts) {
    AudioClip c;
    c.sampleRate = kRate;
    for (auto& p : parts) c.samples.insert(c.samples.end(), p.begin(), p.end());
    return c;
}

class VoiceWorld : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("zuzu-voice-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir / "content" / "audio");
        std::filesystem::copy_file(ZUZU_SOURCE_DIR "/content/audio/mixer.json",
                                   dir / "content" / "audio" / "mixer.json");
        oldSink = log::setSink([this](LogLevel, std::string_view m) { logged.emplace_back(m); });
        statics::resetAll();
        store = Store::inMemory();
        eng = std::make_unique<Engine>(EngineConfig{dir / "content", dir / "data", 1}, *store, clock);
        audio = std::make_unique<AudioSetup>();
        audio->install(*eng, {dir / "content", true, std::nullopt});
    }
    void TearDown() override {
        eng.reset();
        audio.reset();
        log::setSink(oldSink);
        std::filesystem::remove_all(dir);
    }
    void hear(const AudioClip& file) {
        Engine* e = eng.get();
        eng->services().set<Microphone>(std::make_shared<FileMicrophone>(file, [e] { return e->time().unscaledTime; }));
    }
    template <typename T> T* spawn(const std::string& name) {
        return eng->scenes().persistentScene().CreateObject(name)->AddComponent<T>();
    }
    AudioRecorder* makeRecorder() {
        auto* r = spawn<AudioRecorder>("Recorder");
        r->timeForRecording = 30;
        return r;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) eng->Frame(1.0 / 60);
    }
    // Frames until `done` holds, at most `seconds`; true when it held.
    template <typename F> bool runUntil(F done, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            eng->Frame(1.0 / 60);
        }
        return done();
    }
    long sourcePosition(AudioRecorder* r) {
        auto* s = r->GetComponent<AudioSource>();
        return static_cast<long>(s->mixer()->timeSamples(s->sourceId()));
    }
    bool loggedExactly(const std::string& line) const {
        for (auto& l : logged)
            if (l == line) return true;
        return false;
    }

    std::filesystem::path dir;
    SettableClock clock;
    std::unique_ptr<Store> store;
    std::unique_ptr<Engine> eng;
    std::unique_ptr<AudioSetup> audio;
    std::vector<std::string> logged;
    log::Sink oldSink;
};

// A short exclamation: 0.3 s of voice after a second of quiet, then silence.
TEST_F(VoiceWorld, CutsFromBeforeTheVoiceToOneSecondBeforeTheSilenceWasJudged) {
    AudioClip file = clipOf({silence(1.0), tone(0.3), silence(5.0)});
    hear(file);
    auto* r = makeRecorder();
    ASSERT_EQ(r->State(), 1);
    EXPECT_EQ(r->Frequency(), kRate);
    int starts = 0;
    r->OnRecordingStart.AddListener([&] { ++starts; });
    AudioClipPtr got;
    long stopPosition = -1;
    r->OnRecordingEnd.AddListener([&](AudioClipPtr c) {
        got = c;
        stopPosition = sourcePosition(r);  // the source still plays while the clip is handed out
    });

    ASSERT_TRUE(r->StartRecording());
    EXPECT_EQ(starts, 0);  // not before the microphone's first sounds
    frames(int(AudioRecorder::kMonitorLagSeconds * 60) + 1);
    EXPECT_EQ(r->State(), 2);
    EXPECT_EQ(starts, 1);
    ASSERT_TRUE(runUntil([&] { return r->State() == 3; }, 2.0));
    double noticedAt = (r->StartSample() + 0.2 * kRate) / kRate;
    EXPECT_GE(noticedAt, 1.0);
    EXPECT_LE(noticedAt, 1.0 + 0.06);  // the readout window (43 ms) and a frame at most
    ASSERT_TRUE(runUntil([&] { return got != nullptr; }, 4.0));
    EXPECT_EQ(r->State(), 0);

    EXPECT_EQ(got->name, "audio");
    EXPECT_EQ(got->sampleRate, kRate);
    EXPECT_EQ(got->channels, 1);
    // Exactly the microphone's samples, from 0.2 s before the voice was noticed ...
    EXPECT_EQ(static_cast<long>(got->frames()), stopPosition - kRate - r->StartSample());
    for (size_t i = 0; i < got->frames(); i += 97) ASSERT_EQ(got->samples[i], file.samples[r->StartSample() + i]) << i;
    // ... so the voice begins 0.14-0.2 s into the clip, and the clip ends one second before the
    // 2 s of silence had passed: about 1.5 s in all.
    size_t onset = 0;
    while (onset < got->frames() && got->samples[onset] == 0.0f) ++onset;
    EXPECT_GE(onset / double(kRate), 0.14);
    EXPECT_LE(onset / double(kRate), 0.2 + 1e-3);
    EXPECT_NEAR(got->lengthSeconds(), 1.5, 0.1);
    double silenceJudgedAt = stopPosition / double(kRate);
    EXPECT_GT(silenceJudgedAt, 1.3 + 2.0);
    EXPECT_LT(silenceJudgedAt, 1.3 + 2.0 + 0.1);
    // The buffer is released: the source holds no clip any more.
    EXPECT_EQ(r->GetComponent<AudioSource>()->getClip(), nullptr);
}

// The buffer is a ring: a voice after a wait longer than the ring is still cut exactly from
// the microphone's samples (across the wrap), and talking on for longer than the ring cuts
// what the ring holds, never frames it has overwritten.
TEST_F(VoiceWorld, TheRingWrapsWithoutLosingTheVoice) {
    const double wait = AudioRecorder::kRingSeconds - 0.5;  // the voice straddles the wrap
    struct Case {
        double talk;
        bool cutEarly;
    };
    for (Case c : {Case{1.5, false}, Case{AudioRecorder::kRingSeconds + 4.0, true}}) {
        AudioClip file = clipOf({silence(wait), tone(c.talk, 330), silence(5.0)});
        hear(file);
        auto* r = makeRecorder();
        AudioClipPtr got;
        r->OnRecordingEnd.AddListener([&](AudioClipPtr clip) { got = clip; });
        ASSERT_TRUE(r->StartRecording());
        ASSERT_TRUE(runUntil([&] { return got != nullptr; }, wait + c.talk + 5.0)) << c.talk;
        EXPECT_GE(r->StartSample(), static_cast<int>((wait - 0.2) * kRate)) << c.talk;
        ASSERT_GT(got->frames(), 0u);
        for (size_t i = 0; i < got->frames(); i += 89)
            ASSERT_EQ(got->samples[i], file.samples[r->StartSample() + i]) << c.talk << " at " << i;
        if (c.cutEarly) EXPECT_LT(got->lengthSeconds(), double(AudioRecorder::kRingSeconds)) << c.talk;
        else EXPECT_NEAR(got->lengthSeconds(), c.talk + 0.2 + 1.0, 0.15) << c.talk;
        engine::Destroy(r->gameObject());
        frames(1);
    }
}

TEST_F(VoiceWorld, TalkingOnWithShortPausesKeepsRecording) {
    // 3 s of talking in bursts with 1.5 s pauses, then silence: one clip, cut only after the end.
    AudioClip file = clipOf({silence(0.5), tone(0.8), silence(1.5), tone(0.8), silence(1.5), tone(0.8), silence(5)});
    hear(file);
    auto* r = makeRecorder();
    int clips = 0;
    AudioClipPtr got;
    r->OnRecordingEnd.AddListener([&](AudioClipPtr c) {
        ++clips;
        got = c;
    });
    ASSERT_TRUE(r->StartRecording());
    ASSERT_TRUE(runUntil([&] { return got != nullptr; }, 12.0));
    EXPECT_EQ(clips, 1);
    // Voice from 0.5 s to 5.9 s; the clip runs from 0.3 s to about 1 s after the last burst.
    EXPECT_NEAR(r->StartSample() / double(kRate), 0.3, 0.06);
    EXPECT_NEAR(got->lengthSeconds(), (5.9 + 2.05 - 1.0) - 0.3, 0.12);
}

// Loudness exactly at noiseMin is silence; the smallest step above it is voice. A steady DC
// offset gives the same loudness every frame, so the boundary can be hit exactly.
TEST_F(VoiceWorld, NoiseExactlyAtTheThresholdCountsAsSilence) {
    AudioClip file;
    file.sampleRate = kRate;
    file.samples.assign(10 * kRate, 0.25f);
    hear(file);
    auto* r = makeRecorder();
    r->noiseMin = 1000;  // nothing is voice while the level settles
    ASSERT_TRUE(r->StartRecording());
    frames(30);
    frames(1);
    float level = r->currentFrameAverage;
    ASSERT_GT(level, 0.2f);
    for (int i = 0; i < 10; ++i) {
        frames(1);
        ASSERT_EQ(r->currentFrameAverage, level) << "the DC level must be steady";
    }
    r->noiseMin = level;
    frames(60);
    EXPECT_EQ(r->State(), 2);
    r->noiseMin = std::nextafter(level, 0.0f);
    frames(1);
    EXPECT_EQ(r->State(), 3);
    // And while recording, a level at the threshold counts towards the silence that ends it.
    r->noiseMin = level;
    int clips = 0;
    r->OnRecordingEnd.AddListener([&](AudioClipPtr) { ++clips; });
    frames(2 * 60 + 5);
    EXPECT_EQ(r->State(), 0);
    EXPECT_EQ(clips, 1);
}

TEST_F(VoiceWorld, AStopWhileWaitingForVoiceDeliversNothing) {
    AudioClip file = clipOf({silence(3.0), tone(0.5), silence(4.0)});
    // Through the recorder alone and through the manager, as the pet's controller stops it.
    for (bool viaManager : {false, true}) {
        SCOPED_TRACE(viaManager ? "manager" : "recorder");
        hear(file);
        auto* r = makeRecorder();
        auto* p = spawn<AudioPlayer>("Player");
        int delivered = 0, playbacks = 0;
        r->OnRecordingEnd.AddListener([&](AudioClipPtr) { ++delivered; });
        p->OnPlaybackStart.AddListener([&] { ++playbacks; });
        ScenexManager* m = nullptr;
        if (viaManager) {
            m = spawn<ScenexManager>("Manager");
            m->recorder = r;
            m->player = p;
            m->ClickButtonStartAnimator();
            EXPECT_TRUE(ScenexManager::isRecorderStarted);
        } else {
            ASSERT_TRUE(r->StartRecording());
        }
        frames(150);  // 2.5 s of quiet
        ASSERT_EQ(r->State(), 2);
        if (m) m->ClickButtonStop();
        else r->StopRecording();
        frames(400);  // the voice in the file comes and goes: nobody listens any more
        EXPECT_EQ(r->State(), 0);
        EXPECT_EQ(delivered, 0);
        EXPECT_EQ(playbacks, 0);
        EXPECT_FALSE(ScenexManager::isRecorderStarted);
        if (m) { EXPECT_EQ(m->clip, nullptr); }
        if (m) engine::Destroy(m->gameObject());
        engine::Destroy(r->gameObject());
        engine::Destroy(p->gameObject());
        frames(1);
    }
}

TEST_F(VoiceWorld, ManagerLoopsRecordPlayRecordAndReleasesEachClip) {
    AudioClip file = clipOf({silence(0.5), tone(0.4), silence(3.0), tone(0.4, 660), silence(6.0)});
    hear(file);
    auto* r = makeRecorder();
    auto* p = spawn<AudioPlayer>("Player");
    auto* m = spawn<ScenexManager>("Manager");
    m->recorder = r;
    m->player = p;
    std::vector<bool> ends;
    int starts = 0;
    p->OnPlaybackStart.AddListener([&] { ++starts; });
    p->OnPlaybackEnd.AddListener([&](bool done) { ends.push_back(done); });
    std::weak_ptr<const AudioClip> first;
    r->OnRecordingEnd.AddListener([&](AudioClipPtr c) {
        if (first.expired()) first = c;
    });

    m->ClickButtonStart();
    EXPECT_TRUE(ScenexManager::isRecorderStarted);
    ASSERT_TRUE(runUntil([&] { return r->State() == 2; }, 1.0));
    const float* bufferMemory = r->GetComponent<AudioSource>()->getClip()->samples.data();
    ASSERT_TRUE(runUntil([&] { return starts == 1; }, 5.0));
    // The manager owns the clip while it plays: the recorder dropped its copy long ago.
    EXPECT_EQ(m->clip, first.lock());
    ASSERT_NE(m->clip, nullptr);
    EXPECT_EQ(r->State(), 0);  // not listening while the pet speaks
    frames(2);
    EXPECT_TRUE(p->isPlaying());
    ASSERT_TRUE(runUntil([&] { return ends.size() >= 2; }, 4.0));
    // The stop StartPlaying performs first reports false; the played-out clip reports true.
    EXPECT_EQ(ends, (std::vector<bool>{false, true}));
    EXPECT_TRUE(first.expired()) << "the played clip is released";
    EXPECT_EQ(m->clip, nullptr);
    // Listening again: the loop carries on with the second word.
    ASSERT_TRUE(runUntil([&] { return r->State() == 2; }, 1.0));
    EXPECT_TRUE(ScenexManager::isRecorderStarted);
    EXPECT_EQ(r->GetComponent<AudioSource>()->getClip()->samples.data(), bufferMemory)
        << "listening again reuses the microphone buffer";
    ASSERT_TRUE(runUntil([&] { return starts == 2; }, 8.0));
    ASSERT_NE(m->clip, nullptr);
    std::weak_ptr<const AudioClip> second = m->clip;
    m->ClickButtonStop();  // mid-playback
    EXPECT_FALSE(ScenexManager::isRecorderStarted);
    EXPECT_TRUE(second.expired());
    EXPECT_FALSE(p->isPlaying());
    EXPECT_EQ(r->State(), 0);
    EXPECT_EQ(ends.back(), false);
    size_t endsAfterStop = ends.size();
    frames(300);
    EXPECT_EQ(ends.size(), endsAfterStop) << "a stopped loop stays stopped";
    EXPECT_EQ(r->State(), 0);
}

// Scene teardown destroys objects in any order: neither order may leave a listener pointing
// at a destroyed manager, nor make the manager touch a destroyed recorder or player.
TEST_F(VoiceWorld, ObjectsDestroyedInAnyOrderLeaveNothingDangling) {
    AudioClip file = clipOf({silence(0.3), tone(0.3), silence(4.0)});
    for (bool managerFirst : {true, false}) {
        SCOPED_TRACE(managerFirst ? "manager first" : "recorder and player first");
        hear(file);
        auto* r = makeRecorder();
        auto* p = spawn<AudioPlayer>("Player");
        auto* m = spawn<ScenexManager>("Manager");
        m->recorder = r;
        m->player = p;
        m->ClickButtonStart();
        frames(30);
        if (managerFirst) {
            engine::Destroy(m->gameObject());
            frames(1);
            int delivered = 0;
            r->OnRecordingEnd.AddListener([&](AudioClipPtr) { ++delivered; });
            ASSERT_TRUE(runUntil([&] { return delivered == 1; }, 4.0));  // reaches only the live listener
            EXPECT_FALSE(p->isPlaying());
            engine::Destroy(r->gameObject());
            engine::Destroy(p->gameObject());
        } else {
            engine::Destroy(r->gameObject());
            engine::Destroy(p->gameObject());
            frames(1);
            engine::Destroy(m->gameObject());
        }
        frames(2);
        ScenexManager::isRecorderStarted = false;
    }
}

TEST_F(VoiceWorld, WithoutAMicrophoneTheLoopNeverStarts) {
    auto* r = makeRecorder();
    auto* m = spawn<ScenexManager>("Manager");
    m->recorder = r;
    EXPECT_EQ(r->State(), 0);
    logged.clear();
    EXPECT_FALSE(r->StartRecording());
    EXPECT_TRUE(loggedExactly("Microphone was not find"));
    EXPECT_EQ(logged.size(), 1u);
    m->ClickButtonStart();
    frames(10);
    EXPECT_EQ(r->State(), 0);
    r->StopRecording();  // does nothing
    EXPECT_EQ(r->State(), 0);
}

// A microphone that never delivers a sample: StartRecording does not freeze the frame loop,
// and gives up after a while.
TEST_F(VoiceWorld, AMicrophoneThatStaysMuteNeverFreezesTheFrameLoop) {
    struct DeadMic : Microphone {
        std::vector<std::string> devices() const override { return {"dead"}; }
        MicrophoneCaps deviceCaps(const std::string&) const override { return {0, 0}; }
        AudioClipPtr start(const std::string&, bool, int len, int f) override {
            return makeClip("Microphone", f, 1, std::vector<float>(size_t(len) * f));
        }
        long position(const std::string&) override { return 0; }
        bool isRecording(const std::string&) override { return true; }
        void end(const std::string&) override { ++ended; }
        int ended = 0;
    };
    auto dead = std::make_shared<DeadMic>();
    eng->services().set<Microphone>(dead);
    auto* r = makeRecorder();
    EXPECT_EQ(r->Frequency(), r->frequency) << "a device that reports no range gets the wanted rate";
    int starts = 0;
    r->OnRecordingStart.AddListener([&] { ++starts; });
    EXPECT_TRUE(r->StartRecording());
    long before = eng->time().frameCount;
    frames(60);
    EXPECT_EQ(eng->time().frameCount, before + 60);
    EXPECT_EQ(starts, 0);
    EXPECT_NE(r->State(), 2);
    frames(int(AudioRecorder::kFirstSampleTimeout * 60) + 10);
    EXPECT_GE(dead->ended, 1);
    EXPECT_EQ(r->GetComponent<AudioSource>()->getClip(), nullptr);
}

// Real speech through the runner's file path: espeak-ng, padded with sox.
TEST_F(VoiceWorld, SpeechFromAWavFileIsCutAndPlayedBack) {
    if (std::system("command -v espeak-ng >/dev/null 2>&1 && command -v sox >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "espeak-ng or sox missing";
    auto raw = dir / "hello.wav", padded = dir / "hello-padded.wav";
    std::string cmd = "espeak-ng -w '" + raw.string() + "' 'hello little one' && sox '" + raw.string() + "' '" +
                      padded.string() + "' pad 1 3";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    auto speech = readWavFile(padded.string());
    ASSERT_TRUE(speech);
    Engine* e = eng.get();
    eng->services().set<Microphone>(
        std::make_shared<FileMicrophone>(padded.string(), [e] { return e->time().unscaledTime; }));
    auto* r = makeRecorder();
    auto* p = spawn<AudioPlayer>("Player");
    auto* m = spawn<ScenexManager>("Manager");
    m->recorder = r;
    m->player = p;
    AudioClipPtr got;
    r->OnRecordingEnd.AddListener([&](AudioClipPtr c) { got = c; });
    m->ClickButtonStart();
    ASSERT_TRUE(runUntil([&] { return got != nullptr; }, speech->lengthSeconds() + 2));
    // The speech starts after the 1 s pad: the clip starts 0.2 s before it was noticed.
    EXPECT_NEAR(r->StartSample() / double(speech->sampleRate), 0.8, 0.1);
    double spoken = speech->lengthSeconds() - 4.0;
    EXPECT_GT(got->lengthSeconds(), spoken);              // the whole phrase, with its lead-in
    EXPECT_LT(got->lengthSeconds(), spoken + 0.2 + 1.2);  // and at most ~1 s of the silence after
    EXPECT_TRUE(p->isPlaying() || runUntil([&] { return p->isPlaying(); }, 0.2));
}

}  // namespace
