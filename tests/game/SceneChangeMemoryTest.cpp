#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/AppSetup.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/platform/GameHost.h"
#include "tests/game/voice/ScriptedGame.h"

namespace {

#ifdef __GLIBC__
// The bytes the program holds in the heap now (blocks in use, small and mapped), whatever
// the allocator keeps free: a leak shows here and fragmentation does not.
size_t heapInUse() {
    const auto m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A session goes round the house's scenes many times a day. Each round must leave the heap
// where the round before it left it: a scene change, a sound or a screenshot that kept
// something would show as growth round after round.
TEST(SceneChangeMemory, RoundsOfScenesKeepTheHeapFlat) {
    const auto data = scripted_game::tempPath("memory_data");
    const auto shot = scripted_game::tempPath("memory_shot.png");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    {
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = data;
        c.firstScene = zuzu::kFirstScene;
        c.headless = true;
        c.settableClock = true;
        engine::GameHost host(c);
        zuzu::setUpHost(host);
        host.boot();
        std::ostringstream out;
        engine::ScriptRunner runner(host, out);
        ASSERT_EQ(runner.run("store int \"Coins\" 3000\nstart\nframes 60\n", "setup"), 0) << out.str();
        std::string round;
        for (const char* scene : {"PlayRoom", "SoundRoom", "CatchRoom", "MiniGames", "Main"})
            round += std::string("start ") + scene + "\nframes 120\nscreenshot " + shot.string() + "\n";
        // Caches age by frames, so a few rounds fill them to their working size first.
        size_t after[8] = {};
        for (auto& a : after) {
            ASSERT_EQ(runner.run(round, "round"), 0) << out.str();
            a = heapInUse();
        }
        const double growthPerRound = (double(after[7]) - double(after[3])) / 4.0;
        EXPECT_LT(growthPerRound, 64.0 * 1024) << "heap after rounds 4 and 8: " << after[3] << " and " << after[7];
        host.quit();
    }
    std::filesystem::remove_all(data);
    std::filesystem::remove(shot);
}
#endif

}  // namespace
