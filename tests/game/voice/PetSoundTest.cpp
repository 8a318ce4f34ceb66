// The pet's own sounds in a recorded run of the whole game: head taps, a fall, a leg kick and a
// stroke of the belly are heard, each through the animation events of the pet's clips, while
// the idle pet between them is quiet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/WavFile.h"
#include "tests/game/voice/ScriptedGame.h"

using namespace engine;

namespace {

// Seconds on the recording's clock (it runs in frame time from the launch): the promotion
// card's close click ends before 2.5 s; the touches come at 3, 4, 5 (the fall), 8.5 (a kick)
// and 10 (a stroke of 1.5 s).
constexpr const char* kPetSoundScript = R"(
clock 2026-03-05T10:00:00 +01:00
store string RewardDate "3/5/2026"
store int firstlaunchh 1
store int firsttimeenter 1
store int isBrushTeeth 1
store float happyvalue 70
store float kitchenvalue 70
store float wcvalue 70
store float sleepvalue 70
store float beautyvalue 70
store int RoomCount 0
start Main
wait 1.5
call RoomManager.ClosePromoPanel
frames 90
tap Main:Pet/Small/Body/Head/Head-Collider
frames 58
tap Main:Pet/Small/Body/Head/Head-Collider
frames 58
tap Main:Pet/Small/Body/Head/Head-Collider
frames 3
expect anim CharacterManager 0 == "Fall"
frames 205
tap Main:Pet/Small/Body/LegL-Collider
expect anim CharacterManager 0 == "LegPunch L"
frames 88
drag Main:Pet/Small/Body/Stomach-Collider Main:Pet/Small/Body/Stomach-Collider 90
frames 90
)";

}  // namespace

TEST(PetSound, TapsAFallAKickAndAStrokeAreHeard) {
    const std::string wav = scripted_game::tempPath("pet_sound.wav").string();
    const auto r = scripted_game::run(kPetSoundScript, {{"audio-out", wav}});
    EXPECT_EQ(r.status, 0) << r.output;
    auto clip = readWavFile(wav);
    std::filesystem::remove(wav);
    ASSERT_TRUE(clip.has_value());
    const double rate = clip->sampleRate;
    auto peak = [&](double from, double to) {
        double p = 0;
        const auto a = static_cast<std::size_t>(from * rate) * 2, b = static_cast<std::size_t>(to * rate) * 2;
        for (std::size_t i = a; i < b && i < clip->samples.size(); ++i)
            p = std::max(p, static_cast<double>(std::fabs(clip->samples[i])));
        return p;
    };
    EXPECT_EQ(peak(2.5, 2.95), 0.0) << "the idle pet before the first tap is quiet";
    struct Moment {
        const char* what;
        double from, to;
    };
    const Moment heard[] = {
        {"the first bonk", 3.0, 3.4}, {"the second bonk", 4.0, 4.4},     {"the fall", 5.0, 5.8},
        {"the kick", 8.5, 8.9},       {"the stroke's purr", 10.0, 12.0},
    };
    for (const Moment& m : heard) EXPECT_GT(peak(m.from, m.to), 0.05) << m.what << " is silent";
}
