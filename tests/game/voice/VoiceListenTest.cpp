// The pet's voice controller on the real home scene: when listening may start, the microphone
// permission answer and the settings switch, and the whole listen-and-repeat loop heard through
// the file-fed microphone (speech made with espeak-ng).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "app/AppSetup.h"
#include "engine/components/AnimatorComponent.h"
#include "engine/components/AudioSource.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/store/Store.h"
#include "game/core/CharacterManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/voice/AudioPlayer.h"
#include "game/voice/AudioRecorder.h"
#include "game/voice/CharacterControllSound.h"
#include "game/voice/PremisijeZaTalkinga.h"
#include "game/voice/ScenexManager.h"
#include "game/voice/SoundManager.h"
#include "tests/support/TestGame.h"

namespace {

std::filesystem::path tempDir(const char* what) {
    auto d = std::filesystem::temp_directory_path() /
             (std::string("zuzu-") + what + "-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(d);
    return d;
}

struct Home : TestGame {
    explicit Home(int room = 1, std::vector<std::pair<std::string, std::string>> settings = {})
        : TestGame("Main", true, std::move(settings)) {
        returningPlayer(room);
        host->launch();
        frames(30);
    }
    CharacterControllSound& voice() { return *CharacterControllSound::instance; }
    std::string state() { return CharacterManager::instance->CharAnim->GetCurrentStateName(0); }
};

struct Refusal {
    const char* why;
    std::function<void(Home&, bool on)> set;
};

TEST(VoiceListen, StartRecordingRefusesEachBlockingCondition) {
    Home h;
    ASSERT_NE(CharacterControllSound::instance, nullptr);
    ASSERT_NE(ScenexManager::Instance, nullptr);
    const Refusal cases[] = {
        {"microphone setting off", [](Home& h, bool on) { h.host->store().setInt("MicOnOff", on ? 1 : 0); }},
        {"sound muted", [](Home&, bool on) { SoundManager::SoundBool = on; }},
        {"pet asleep", [](Home&, bool on) { CharacterManager::Issleeping = on; }},
        {"settings panel open", [](Home&, bool on) { ArrangManager::instance->SettingsPanel->SetActive(on); }},
        {"tutorial", [](Home&, bool on) { ArrangManager::ISTUTORIAL = on; }},
        {"make-up room", [](Home&, bool on) { RoomManager::RoomCount = on ? 4 : 1; }},
        {"toilet visit", [](Home&, bool on) { RoomManager::isintoilet = on; }},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.why);
        h.voice().StopRecording();
        c.set(h, true);
        h.voice().StartRecording();
        EXPECT_FALSE(CharacterControllSound::isRecord);
        EXPECT_FALSE(ScenexManager::isRecorderStarted);
        c.set(h, false);
        // With the condition gone the same call opens the listener: the case really was the cause.
        h.voice().StartRecording();
        EXPECT_TRUE(CharacterControllSound::isRecord);
        EXPECT_TRUE(ScenexManager::isRecorderStarted);
    }
    h.voice().StopRecording();
    EXPECT_FALSE(CharacterControllSound::isRecord);
    EXPECT_FALSE(ScenexManager::isRecorderStarted);
}

TEST(VoiceListen, AListeningIdleWithTheMicrophoneOffNeverOpensIt) {
    Home h;
    h.voice().StopRecording();  // the kitchen's idle may already listen
    h.host->store().setInt("MicOnOff", 1);
    CharacterManager::instance->PlayAnim("NormalIddle", 0.05f, 0);
    h.frames(5);
    EXPECT_FALSE(ScenexManager::isRecorderStarted);
    h.host->store().setInt("MicOnOff", 0);
    CharacterManager::instance->PlayAnim("NormalIddle", 0.05f, 0);
    EXPECT_TRUE(ScenexManager::isRecorderStarted);
    CharacterManager::instance->PlayAnim("HeadPunch", 0.01f, 0);  // any other state stops it
    EXPECT_FALSE(ScenexManager::isRecorderStarted);
}

TEST(VoicePermission, GrantsKeepTheSettingRefusalsSwitchItOffTheSwitchFlipsIt) {
    Home h;
    auto* perm = PremisijeZaTalkinga::instance;
    ASSERT_NE(perm, nullptr);
    auto& store = h.host->store();
    for (int start : {0, 1}) {
        SCOPED_TRACE(start);
        store.setInt("MicOnOff", start);
        perm->GivePremissionToRecordAudioFromAS("true");
        perm->GivePremissionToRecordAudioFromAS("true");
        EXPECT_EQ(store.getInt("MicOnOff", -1), start);
        EXPECT_TRUE(PremisijeZaTalkinga::hasRecPremission);
    }
    // Text that is not a boolean changes nothing.
    perm->GivePremissionToRecordAudioFromAS("yes please");
    EXPECT_TRUE(PremisijeZaTalkinga::hasRecPremission);
    EXPECT_EQ(store.getInt("MicOnOff", -1), 1);
    // The settings switch flips the setting and flushes it.
    perm->EnableRecorder();
    EXPECT_EQ(store.getInt("MicOnOff", -1), 0);
    perm->EnableRecorder();
    EXPECT_EQ(store.getInt("MicOnOff", -1), 1);
    perm->EnableRecorder();
    // A refusal switches listening off; without the permission the switch does nothing.
    perm->GivePremissionToRecordAudioFromAS(" False ");
    EXPECT_FALSE(PremisijeZaTalkinga::hasRecPremission);
    EXPECT_EQ(store.getInt("MicOnOff", -1), 1);
    perm->EnableRecorder();
    EXPECT_EQ(store.getInt("MicOnOff", -1), 1);
}

TEST(VoicePetSounds, MutedOrListeningPetSoundsBehave) {
    Home h;
    auto& v = h.voice();
    ASSERT_NE(v.CharAudio, nullptr);
    SoundManager::SoundBool = true;
    v.PlayPunch(0);
    EXPECT_FALSE(v.CharAudio->isPlaying());
    SoundManager::SoundBool = false;
    // A pet sound while the pet listens stops the listener and sends the pet back to its mood.
    CharacterManager::instance->PlayAnim("NormalIddle", 0.05f, 0);
    ASSERT_TRUE(ScenexManager::isRecorderStarted);
    v.OnPlayingEndMic(0);
    h.frames(2);
    ASSERT_EQ(h.state(), "Listen_Start");
    v.PlayPunch(0);
    EXPECT_FALSE(ScenexManager::isRecorderStarted);
    EXPECT_EQ(h.state(), "CheckIddleState");
    EXPECT_TRUE(v.CharAudio->isPlaying());
    EXPECT_FLOAT_EQ(v.CharAudio->pitch, v.pitchset);
    // A number outside the table plays nothing and does not crash.
    v.CharAudio->Stop();
    v.PlayEat(99);
    EXPECT_FALSE(v.CharAudio->isPlaying());
}

bool haveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// End to end: the player says a short sentence; the pet cups its ear when the voice begins,
// repeats it through the pitch shifter while showing "Speak_Start", and listens again after.
TEST(VoiceLoopEndToEnd, SpeechIsHeardRepeatedPitchedAndListeningResumes) {
    if (!haveTool("espeak-ng") || !haveTool("sox")) GTEST_SKIP() << "espeak-ng or sox is missing";
    auto dir = tempDir("voice-e2e");
    auto raw = dir / "raw.wav", wav = dir / "speech.wav";
    std::string make = "espeak-ng -w '" + raw.string() + "' 'hello little friend, how are you' && sox '" +
                       raw.string() + "' '" + wav.string() + "' pad 1.0 0";
    ASSERT_EQ(std::system(make.c_str()), 0);
    Home h(1, {{"mic-file", wav.string()}});
    ASSERT_NE(ScenexManager::Instance, nullptr);
    // The pet's listening idle opens the microphone (the file starts with a second of silence).
    CharacterManager::instance->PlayAnim("NormalIddle", 0.05f, 0);
    ASSERT_TRUE(ScenexManager::isRecorderStarted);
    AudioRecorder* rec = ScenexManager::Instance->recorder;
    ASSERT_NE(rec, nullptr);

    auto* playerSource = ScenexManager::Instance->player->GetComponent<engine::AudioSource>();
    ASSERT_NE(playerSource, nullptr);
    EXPECT_EQ(playerSource->outputGroup, "Voice");  // the group with the pitch shifter
    bool sourcePlayed = false;
    std::set<std::string> seen;
    int listenAt = -1, speakAt = -1, playbackStart = -1, playbackEnd = -1, relisten = -1;
    for (int f = 0; f < 60 * 14 && relisten < 0; ++f) {
        h.frames(1);
        std::string s = h.state();
        seen.insert(s);
        if (listenAt < 0 && s == "Listen_Start") listenAt = f;
        bool playing = ScenexManager::Instance->clip != nullptr;
        if (playing && playerSource->isPlaying()) sourcePlayed = true;
        if (playing && playbackStart < 0) playbackStart = f;
        if (playbackStart >= 0 && speakAt < 0 && s == "Speak_Start") speakAt = f;
        if (playbackStart >= 0 && playbackEnd < 0 && !playing) playbackEnd = f;
        if (playbackEnd >= 0 && rec->State() == 2) relisten = f;
    }
    EXPECT_GE(listenAt, 0) << "the pet never cupped its ear";
    EXPECT_GE(playbackStart, 0) << "nothing was played back";
    EXPECT_GT(playbackStart, listenAt);
    EXPECT_GE(speakAt, playbackStart) << "no Speak_Start during playback";
    EXPECT_GE(playbackEnd, speakAt);
    EXPECT_GT(relisten, playbackEnd) << "listening did not start again";
    EXPECT_TRUE(sourcePlayed);
    EXPECT_TRUE(ScenexManager::isRecorderStarted);
    EXPECT_TRUE(CharacterManager::instance->CharAnim->GetBool("NotListen"));
    std::printf("voice loop: ear at %.2f s, playback %.2f..%.2f s, listening again at %.2f s\n", listenAt / 60.0,
                playbackStart / 60.0, playbackEnd / 60.0, relisten / 60.0);
    std::filesystem::remove_all(dir);
}

}  // namespace
