// Every key the game writes to the store is one of the named keys of the subsystems' headers:
// scripted sessions (scenario scripts that walk the first launch, the tutorial, the rooms, the
// levels, the clock, the coins and the sound) run on the real game, and any other key found in
// the store afterwards fails the test, with the script that wrote it. Keys a script writes with
// its own `store` command are the script's, not the game's, and are left out.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/automation/ScriptRunner.h"
#include "game/core/CoreKeys.h"
#include "game/home/HomeKeys.h"
#include "game/services/ServicesKeys.h"
#include "game/voice/VoiceKeys.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

const char* const kSessions[] = {
    "startup/first_launch_played.zz", "startup/empty_name.zz",       "tutorial/played_to_the_end.zz",
    "tutorial/skip_button.zz",        "home/last_room.zz",           "home/room_entry_saves.zz",
    "home/toilet_visit.zz",           "home/lamp.zz",                "home/shop_jump.zz",
    "home/back_key.zz",               "levels/first_entry_birthday.zz", "levels/grow_up.zz",
    "core/first_real_entry.zz",       "core/temporary_pet.zz",       "core/background_asleep_needing_toilet.zz",
    "services/coins_and_exit.zz",     "services/video_watched_to_the_end.zz", "sound/mute_and_music.zz",
    "voice/mic_off_never_listens.zz",
};

std::set<std::string> namedKeys() {
    std::set<std::string> out;
    for (auto list : {std::span<const std::string_view>(keys::kCoreKeys), std::span<const std::string_view>(keys::kHomeKeys),
                      std::span<const std::string_view>(keys::kServicesKeys),
                      std::span<const std::string_view>(keys::kVoiceKeys)})
        for (std::string_view k : list) out.emplace(k);
    return out;
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The keys a script stores itself (`store int KEY V` and the like).
std::set<std::string> keysTheScriptStores(const std::string& script) {
    static const std::regex store(R"(^\s*store\s+(?:int|float|string)\s+(\S+))", std::regex::multiline);
    std::set<std::string> out;
    for (std::sregex_iterator it(script.begin(), script.end(), store), end; it != end; ++it) out.insert((*it)[1]);
    return out;
}

}  // namespace

TEST(StoreKeys, EveryKeyTheGameWritesIsNamedInASubsystemHeader) {
    const std::set<std::string> named = namedKeys();
    std::string unnamed;
    int keysSeen = 0;
    for (const char* session : kSessions) {
        const fs::path path = fs::path(ZUZU_SOURCE_DIR) / "tests/scenarios" / session;
        const std::string script = readFile(path);
        ASSERT_FALSE(script.empty()) << path;
        TestGame game(zuzu::kFirstScene);
        std::ostringstream out;
        engine::ScriptRunner runner(*game.host, out);
        runner.run(script, session);
        const std::set<std::string> scripts = keysTheScriptStores(script);
        for (const std::string& key : game.host->store().keys()) {
            ++keysSeen;
            if (!named.count(key) && !scripts.count(key)) unnamed += std::string(session) + ": \"" + key + "\"\n";
        }
    }
    EXPECT_GT(keysSeen, 50) << "the sessions wrote almost nothing: did they run?";
    EXPECT_TRUE(unnamed.empty()) << "keys written that no subsystem header (game/*/*Keys.h) names:\n" << unnamed;
}
