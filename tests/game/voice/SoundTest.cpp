#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "app/AppSetup.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/WavFile.h"
#include "engine/components/AudioSetup.h"
#include "engine/components/AudioSource.h"
#include "engine/native/CallByName.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Services.h"
#include "game/home/RoomManager.h"
#include "game/home/ZSound.h"
#include "game/services/Ads.h"
#include "game/services/GameSounds.h"
#include "game/voice/ScenexManager.h"
#include "game/voice/SoundManager.h"
#include "game/voice/UISounds.h"
#include "tests/engine/scene/SceneTestSupport.h"

using namespace engine;

namespace {

std::string tempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("zuzu_sound_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// A screen other than the home scene, holding the sound objects as Main does, with short
// tables: two interface sounds and one piece of music.
constexpr const char* kRoom = R"({"name": "Room", "objects": [
  { "name": "SoundManager",
    "components": [ { "type": "SoundManager", "fields": { "UISource": "./UISource", "SceneSound": "./SceneSound" } } ],
    "children": [
      { "name": "UISource", "components": [ { "type": "AudioSource", "fields": { "outputGroup": "SFX" } } ] },
      { "name": "SceneSound", "components": [ { "type": "AudioSource", "fields": { "outputGroup": "Music", "loop": true, "volume": 0 } } ] } ] },
  { "name": "UISounds", "components": [ { "type": "UISounds", "fields": {
      "soundUI": [ "ui_00_click", "ui_01_confirm" ], "SceneUI": [ "music_06_menus" ] } } ] },
  { "name": "ZSound", "components": [ { "type": "AudioSource", "fields": { "outputGroup": "SFX" } },
      { "type": "ZSound", "fields": { "snd1": "ui_19_pop", "snd2": "ui_18_ball" } } ] } ]})";

struct SoundWorld : SceneWorld {
    AudioSetup audio;
    explicit SoundWorld(bool muted) {
        audio.install(*engine, AudioOutputSettings{ZUZU_SOURCE_DIR "/content", true, std::nullopt});
        if (muted) store->setInt("SoundOnOff", 1);
        writeScene("Room", kRoom);
        EXPECT_NE(engine->scenes().loadNow("Room", LoadMode::Single), nullptr);
        frames(1);  // Start: the mute is applied
    }
    AudioSource* ui() const { return SoundManager::Instance ? SoundManager::Instance->UISource : nullptr; }
    AudioSource* music() const { return SoundManager::Instance ? SoundManager::Instance->SceneSound : nullptr; }
    // The listener is asked to stop: the voice controller clears the flag, or, in a build
    // without it, the call by name is logged as skipped.
    bool stopAsked() const {
        return !ScenexManager::isRecorderStarted || loggedContains("CharacterControllSound.StopRecording");
    }
};

}  // namespace

// The table holds two sounds, so 0 and 1 are valid: 2 is the first number past the end, 25 is far
// beyond it and -1 lies below it.
TEST(UISounds, NumbersOutsideTheTablePlayNothingAndLeaveListeningAlone) {
    SoundWorld w(false);
    ASSERT_NE(UISounds::instance, nullptr);
    ASSERT_NE(w.ui(), nullptr);
    ScenexManager::isRecorderStarted = true;
    for (int number : {2, 25, -1}) {
        UISounds::instance->ClickPlay(number, 0, 0);
        UISounds::instance->PlaySceneSound(number, true);
    }
    w.frames(2);
    EXPECT_TRUE(ScenexManager::isRecorderStarted);
    // The flag alone would not prove this, since without the voice controller a stop request
    // leaves the flag set and shows only in the log.
    EXPECT_FALSE(w.loggedContains("StopRecording"));
    EXPECT_FALSE(w.ui()->isPlaying());
    EXPECT_FALSE(SoundManager::IsPlay);

    UISounds::instance->ClickPlay(1, 0, 0);  // in range: plays, and stops the listen first
    EXPECT_TRUE(w.ui()->isPlaying());
    EXPECT_TRUE(w.stopAsked());
}

TEST(UISounds, MutedClickStillStopsARunningListenButPlaysNothing) {
    SoundWorld w(true);
    EXPECT_TRUE(SoundManager::SoundBool);
    // A mixer without this parameter yields 0 here, so a missing parameter fails the check as
    // well.
    EXPECT_EQ(w.audio.services().mixer->getFloat("UIVolume").value_or(0), -80.0f);
    ScenexManager::isRecorderStarted = true;
    UISounds::instance->ClickPlay(0, 0, 0);
    EXPECT_TRUE(w.stopAsked());
    EXPECT_FALSE(w.ui()->isPlaying());
}

TEST(UISounds, MusicWhileMutedLeavesIsPlayAsItWas) {
    SoundWorld w(true);
    for (bool before : {false, true}) {
        SoundManager::IsPlay = before;
        // The request is always the opposite of the current flag: with IsPlay false it asks for
        // music, with true it asks for a stop. A call that wrote the flag despite the mute would
        // therefore be noticed.
        UISounds::instance->PlaySceneSound(0, !before);
        EXPECT_EQ(SoundManager::IsPlay, before);
        EXPECT_FALSE(w.music()->isPlaying());
    }
}

TEST(UISounds, NoInterfaceSoundDuringTheToiletVisit) {
    SoundWorld w(false);
    RoomManager::isintoilet = true;
    UISounds::instance->ClickPlay(0, 0, 0);
    EXPECT_FALSE(w.ui()->isPlaying());
    // The same click now has to play, which shows that the flag caused the refusal. Clearing it
    // also keeps the static from reaching later tests.
    RoomManager::isintoilet = false;
    UISounds::instance->ClickPlay(0, 0, 0);
    EXPECT_TRUE(w.ui()->isPlaying());
}

// The gift video's reward plays interface sound 1 from the real sound tables.
TEST(UISounds, TheGiftVideoPlaysInterfaceSoundOne) {
    SoundWorld w(false);
    auto* ads = static_cast<Ads*>(w.engine->scenes().persistentScene().CreateObject("Ads")->AddComponent("Ads"));
    ASSERT_NE(ads, nullptr);
    ads->VideoEndedGood("Gift");
    ASSERT_TRUE(w.ui()->isPlaying());
    ASSERT_NE(w.ui()->getClip(), nullptr);
    EXPECT_EQ(w.ui()->getClip()->name, "ui_01_confirm");
}

TEST(SoundManager, MusicFadesInToPointEightAndOutThenStops) {
    SoundWorld w(false);
    UISounds::instance->PlaySceneSound(0, true);
    EXPECT_TRUE(SoundManager::IsPlay);
    w.frames(30);  // 0.5 s at 1 per second
    // One frame moves the volume by 1/60, about 0.017, so the tolerance allows roughly one frame
    // of difference.
    EXPECT_NEAR(w.music()->volume, 0.5f, 0.02f);
    // Without a ceiling, these frames would bring the volume to 1.0.
    w.frames(30);
    EXPECT_FLOAT_EQ(w.music()->volume, 0.8f);  // and no further
    UISounds::instance->PlaySceneSound(0, false);
    // Falling from 0.8 at 2 per second takes 0.4 s, which is 24 frames; the two frames after that
    // leave room for the source to stop.
    w.frames(24);  // 0.4 s at 2 per second
    EXPECT_NEAR(w.music()->volume, 0.0f, 0.02f);
    w.frames(2);
    EXPECT_FALSE(w.music()->isPlaying());
}

TEST(ZSound, PlaysItsTwoClipsAtSevenTenthsAndInterfaceSoundsOnlyWithoutAPanel) {
    SoundWorld w(false);
    auto* z = dynamic_cast<ZSound*>(w.engine->FirstInstance("ZSound"));
    ASSERT_NE(z, nullptr);
    ASSERT_NE(z->_audioSrc, nullptr) << "the source of its own object";
    z->SoundClick1();
    EXPECT_TRUE(z->_audioSrc->isPlaying());
    EXPECT_EQ(z->_audioSrc->getClip()->name, "ui_19_pop");
    EXPECT_FLOAT_EQ(z->_audioSrc->volume, 0.7f);
    z->SoundClick2();
    EXPECT_EQ(z->_audioSrc->getClip()->name, "ui_18_ball");

    z->SoundClickUI(1);
    EXPECT_TRUE(w.ui()->isPlaying());
    EXPECT_EQ(w.ui()->getClip()->name, "ui_01_confirm");
    // Stopped by hand, so that a silent source below can only mean the next click was refused.
    w.ui()->Stop();
    // A scene on top counts as a modal panel: the interface sound is refused.
    w.writeScene("Panel", R"({"name": "Panel", "objects": [ { "name": "Card" } ]})");
    // Additive loading keeps the room, and with it the object behind z, while the panel lies on
    // top.
    ASSERT_NE(w.engine->scenes().loadNow("Panel", LoadMode::Additive), nullptr);
    z->SoundClickUI(1);
    EXPECT_FALSE(w.ui()->isPlaying());
}

TEST(ZSound, MutedItPlaysNothing) {
    SoundWorld w(true);
    auto* z = dynamic_cast<ZSound*>(w.engine->FirstInstance("ZSound"));
    ASSERT_NE(z, nullptr);
    z->SoundClick1();
    EXPECT_FALSE(z->_audioSrc->isPlaying());
}

TEST(SoundManager, ASecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    SoundWorld w(false);
    // Kept from before the reload, to compare with the instance that remains once the room has
    // brought in a second manager.
    SoundManager* first = SoundManager::Instance;
    w.engine->scenes().LoadScene("Room", LoadMode::Single);  // the same screen again
    w.frames(3);
    EXPECT_EQ(SoundManager::Instance, first);
    EXPECT_EQ(w.engine->AllInstances("SoundManager").size(), 1u);
    UISounds::instance->ClickPlay(0, 0, 0);
    EXPECT_TRUE(first->UISource->isPlaying());
}

// The whole game, headless, recording its output: interface sounds and music through the
// registry as the screens call them, then the game's mute and the whole mixer's master
// volume at -80, each of which must give digital silence.
TEST(GameSound, RecordedRunHasTheSoundsAndSilenceWhereMuted) {
    const std::string wav = tempPath("game.wav");
    const auto data = std::filesystem::path(tempPath("data"));
    std::filesystem::create_directories(data);
    {
        HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = data;
        c.firstScene = "Main";
        c.headless = true;
        c.settableClock = true;
        c.settings = {{"audio-out", wav}};
        GameHost host(c);
        zuzu::setUpHost(host);
        host.boot();
        ASSERT_TRUE(host.launch());
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) host.frame();
        };
        auto call = [&](const char* cls, const char* op, std::vector<Value> args) {
            EXPECT_EQ(callFirstInstance(*host.engine(), cls, op, args, "test"), CallOutcome::Done) << op;
        };
        frames(60);  // 0-1 s: the room entry's click, then quiet
        call("UISounds", "ClickPlay", {Value(5), Value(0.0f), Value(0)});
        call("UISounds", "PlaySceneSound", {Value(6), Value(true)});
        frames(60);  // 1-2 s: coins, music in
        frames(60);  // 2-3 s: music
        PlayerPrefs::SetInt("SoundOnOff", 1);
        call("SoundManager", "CheckSoundState", {});
        frames(60);  // 3-4 s: muted
        PlayerPrefs::SetInt("SoundOnOff", 0);
        call("SoundManager", "CheckSoundState", {});
        frames(60);  // 4-5 s: music again
        host.engine()->services().get<AudioMixer>()->setFloat("MasterVolume", -80);
        frames(60);  // 5-6 s: whole output off
        host.quit();
    }
    auto clip = readWavFile(wav);
    std::filesystem::remove(wav);
    std::filesystem::remove_all(data);
    ASSERT_TRUE(clip.has_value());
    ASSERT_EQ(clip->frames(), 6u * 48000u);  // exactly the frame time
    auto stats = [&](double from, double to) {
        double sum = 0, peak = 0;
        const auto a = static_cast<std::size_t>(from * 48000) * 2, b = static_cast<std::size_t>(to * 48000) * 2;
        for (std::size_t i = a; i < b; ++i) {
            sum += static_cast<double>(clip->samples[i]) * clip->samples[i];
            peak = std::max(peak, static_cast<double>(std::fabs(clip->samples[i])));
        }
        return std::pair{std::sqrt(sum / static_cast<double>(b - a)), peak};
    };
    const auto quiet = stats(0.5, 1.0), coins = stats(1.0, 1.5), music = stats(2.2, 3.0), muted = stats(3.0, 4.0),
               again = stats(4.3, 5.0), off = stats(5.0, 6.0);
    std::printf(
        "rms/peak: quiet %.4f/%.3f coins %.4f/%.3f music %.4f/%.3f muted %.4f/%.3f again %.4f/%.3f off %.4f/%.3f\n",
        quiet.first, quiet.second, coins.first, coins.second, music.first, music.second, muted.first, muted.second,
        again.first, again.second, off.first, off.second);
    EXPECT_EQ(quiet.second, 0.0);
    EXPECT_GT(coins.second, 0.3);  // the chime peaks at 0.5 at the source, SFX at 0 dB
    EXPECT_LE(coins.second, 1.0);
    EXPECT_GT(music.first, 0.003);  // 0.3-peak loop, 12 dB down, at volume 0.8
    EXPECT_LT(music.second, 0.1);
    EXPECT_EQ(muted.second, 0.0);
    EXPECT_GT(again.first, 0.003);
    EXPECT_EQ(off.second, 0.0);
    for (float s : clip->samples) ASSERT_LE(std::fabs(s), 1.0f);
}

// The interface sounds' names stand for the numbers of the home scene's table: each name's slot
// holds the recipe of that name ("ui_NN_name"), so a sound taken out of the table, moved or
// renamed fails here rather than going silent in the game.
TEST(UISounds, EachNamedInterfaceSoundIsInTheHomeScenesTableAtItsNumber) {
    struct Row {
        UiSound sound;
        const char* recipe;
    };
    const Row rows[] = {
        {UiSound::Click, "ui_00_click"},
        {UiSound::Confirm, "ui_01_confirm"},
        {UiSound::Shop, "ui_02_shop"},
        {UiSound::OpenPanel, "ui_03_open_panel"},
        {UiSound::Buy, "ui_04_buy"},
        {UiSound::Coins, "ui_05_coins"},
        {UiSound::Select, "ui_06_select"},
        {UiSound::Camera, "ui_07_camera"},
        {UiSound::Switch, "ui_08_switch"},
        {UiSound::Bag, "ui_09_bag"},
        {UiSound::CardTap, "ui_10_card_tap"},
        {UiSound::Birthday, "ui_11_birthday"},
        {UiSound::Flip, "ui_12_flip"},
        {UiSound::RewardShown, "ui_14_reward_shown"},
        {UiSound::LevelUp, "ui_16_level_up"},
        {UiSound::Ball, "ui_18_ball"},
        {UiSound::Pop, "ui_19_pop"},
        {UiSound::Tick, "ui_20_tick"},
        {UiSound::Toothbrush, "ui_22_toothbrush"},
        {UiSound::Rating, "ui_23_rating"},
        {UiSound::DailyReward, "ui_24_daily_reward"},
    };
    std::vector<std::string> errors;
    auto scene = engine::SceneLoader::parseFile(ZUZU_SOURCE_DIR "/content/scenes/Main.scene.json", errors);
    ASSERT_NE(scene, nullptr) << (errors.empty() ? "" : errors[0]);
    const nlohmann::json* table = nullptr;
    // By reference into the document (value() would hand out copies).
    std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& o) {
        if (o.contains("components"))
            for (const auto& c : o["components"])
                if (c.value("type", "") == "UISounds" && c.contains("fields") && c["fields"].contains("soundUI"))
                    table = &c["fields"]["soundUI"];
        if (o.contains("children"))
            for (const auto& ch : o["children"]) find(ch);
    };
    for (const auto& o : (*scene)["objects"]) find(o);
    ASSERT_NE(table, nullptr) << "no UISounds in the home scene";
    for (const Row& r : rows) {
        const size_t n = static_cast<size_t>(r.sound);
        SCOPED_TRACE(r.recipe);
        ASSERT_LT(n, table->size());
        ASSERT_TRUE((*table)[n].is_string()) << "slot " << n << " is empty";
        EXPECT_EQ((*table)[n].get<std::string>(), r.recipe) << "slot " << n;
    }
}
