// The desktop answers the microphone permission as the phone does once a run: granted when the
// run has a microphone, so the settings' microphone switch (EnableRecorder) changes "MicOnOff";
// without a microphone no answer comes and the setting stays as the player left it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/WavFile.h"
#include "tests/game/voice/ScriptedGame.h"

using namespace engine;

namespace {

// The house after the tutorial, entered from the splash as the app starts; then the settings'
// switch is used twice.
constexpr const char* kScript = R"(
clock 2026-03-05T10:00:00 +01:00
store string RewardDate "3/5/2026"
store int firstlaunchh 1
store int firsttimeenter 1
store int MicOnOff 0
start
wait 2
expect scene.active == "Main"
print field PremisijeZaTalkinga.hasRecPremission
call PremisijeZaTalkinga.EnableRecorder
print store.int MicOnOff
call PremisijeZaTalkinga.EnableRecorder
print store.int MicOnOff
)";

// A second of a quiet hum: enough for the file microphone to list its device.
std::string humWav() {
    const std::string path = scripted_game::tempPath("hum.wav").string();
    std::vector<float> samples(48000);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.1f * std::sin(2 * 3.14159265f * 220 * i / 48000.f);
    AudioClip clip;
    clip.name = "hum";
    clip.sampleRate = 48000;
    clip.channels = 1;
    clip.samples = std::move(samples);
    EXPECT_TRUE(writeWavFile(path, clip));
    return path;
}

}  // namespace

TEST(MicPermission, GrantedWithAMicrophoneSoTheSwitchWorksAndUnansweredWithout) {
    const std::string wav = humWav();
    const auto with = scripted_game::run(kScript, {{"mic-file", wav}});
    std::filesystem::remove(wav);
    EXPECT_EQ(with.status, 0) << with.output;
    EXPECT_NE(with.output.find(R"("expr":"field PremisijeZaTalkinga.hasRecPremission","value":true)"),
              std::string::npos)
        << with.output;
    // The switch flips the setting each time: off, then on again.
    EXPECT_NE(with.output.find(R"("line":12,"expr":"store.int MicOnOff","value":1)"), std::string::npos) << with.output;
    EXPECT_NE(with.output.find(R"("line":14,"expr":"store.int MicOnOff","value":0)"), std::string::npos) << with.output;

    const auto without = scripted_game::run(kScript);
    EXPECT_EQ(without.status, 0) << without.output;
    EXPECT_NE(without.output.find(R"("expr":"field PremisijeZaTalkinga.hasRecPremission","value":false)"),
              std::string::npos)
        << without.output;
    EXPECT_NE(without.output.find(R"("line":12,"expr":"store.int MicOnOff","value":0)"), std::string::npos)
        << "no permission: the switch changes nothing\n"
        << without.output;
}
