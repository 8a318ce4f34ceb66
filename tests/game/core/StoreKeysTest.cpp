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
#include <span>
#include <sstream>
#include <string>

#include "engine/automation/ScriptRunner.h"
#include "game/bath/BathKeys.h"
#include "game/care/CareKeys.h"
#include "game/core/CoreKeys.h"
#include "game/home/HomeKeys.h"
#include "game/makeup/MakeUpKeys.h"
#include "game/minigames/drawlines/DrawLinesKeys.h"
#include "game/minigames/foodgame/FoodGameKeys.h"
#include "game/minigames/runframe/RunFrameKeys.h"
#include "game/notify/NotifyKeys.h"
#include "game/rewards/RewardsKeys.h"
#include "game/screenshots/ScreenshotKeys.h"
#include "game/services/ServicesKeys.h"
#include "game/settings/SettingsKeys.h"
#include "game/shop/ShopKeys.h"
#include "game/voice/VoiceKeys.h"
#include "tests/support/SourceFiles.h"
#include "tests/support/TestGame.h"

namespace {

namespace fs = std::filesystem;

const char* const kSessions[] = {
    "startup/first_launch_played.zz",
    "startup/empty_name.zz",
    "tutorial/played_to_the_end.zz",
    "tutorial/skip_button.zz",
    "home/last_room.zz",
    "home/room_entry_saves.zz",
    "home/toilet_visit.zz",
    "home/lamp.zz",
    "home/shop_jump.zz",
    "home/back_key.zz",
    "levels/first_entry_birthday.zz",
    "levels/grow_up.zz",
    "core/first_real_entry.zz",
    "core/temporary_pet.zz",
    "core/background_asleep_needing_toilet.zz",
    "services/coins_and_exit.zz",
    "services/video_watched_to_the_end.zz",
    "sound/mute_and_music.zz",
    "voice/mic_off_never_listens.zz",
    "voice/thought_bubble.zz",
    "home/bath_twice.zz",
    "home/escape_closes_on_top.zz",
    "levels/birthday_survives_quit.zz",
    "bath/buy_soap.zz",
    "bath/cold_shower.zz",
    "sink/payouts.zz",
    "settings/switches_survive_relaunch.zz",
    "settings/social_rewards_once.zz",
    "settings/language_de_reloads_home.zz",
    "reminders/leaving_the_house.zz",
    "reminders/quit_schedules.zz",
    "screenshots/two_in_one_second.zz",
    "rewards/card_coins.zz",
    "rewards/daily_once_a_day.zz",
    "rewards/wheel_decoration.zz",
    "promotions/video_reward.zz",
    "promotions/refused_payment_keeps_offer.zz",
    "shop/shop_over_home.zz",
    "foodgame/right_and_wrong_taps.zz",
    "foodgame/payout.zz",
    "foodgame/shop_pauses_the_run.zz",
    "drawlines/solved_by_dragging.zz",
};

// Sessions of parts that no scenario walks yet, written here.
struct InlineSession {
    const char* name;
    const char* script;
};
const InlineSession kInlineSessions[] = {
    {"the pantry gives a food",
     "clock 2026-03-05T10:00:00 +01:00\nstore int firstlaunchh 1\nstore int firsttimeenter 1\n"
     "store int RoomCount 1\nstart Main\nwait 0.5\ncall FoodManager.AddFoodDirect 3\nframes 2\n"},
    {"the studio rents a brush and the wardrobe dresses the pet",
     "clock 2026-03-05T10:00:00 +01:00\nstore int firstlaunchh 1\nstore int firsttimeenter 1\nstore int RoomCount 1\n"
     "start Main\nwait 0.5\ncall RoomManager.GoToCustom\nframes 1\ncall MakeUpManager.EnterClass 0\nframes 2\n"
     "native Ads.SetVideoTrue \"MakeUp\"\nframes 1\ncall MakeUpManager.BuyWatch 1\nnative Ads.VideoEndedGood "
     "\"MakeUp\"\n"
     "frames 2\ncall RoomManager.GoToBedroom\nframes 1\ncall RoomManager.GoToClothRoom\nframes 1\n"
     "call ArrangManager.AddButtonFuncAsset \"special\"\nframes 1\ncall ArrangManager.HueSet\nframes 1\n"
     "call RoomManager.ExitClothRoom\nframes 2\n"},
};

std::set<std::string> namedKeys() {
    std::set<std::string> out;
    for (auto list :
         {std::span<const std::string_view>(keys::kCoreKeys), std::span<const std::string_view>(keys::kHomeKeys),
          std::span<const std::string_view>(keys::kServicesKeys),
          std::span<const std::string_view>(keys::kSettingsKeys), std::span<const std::string_view>(keys::kVoiceKeys),
          std::span<const std::string_view>(keys::kMakeUpKeys), std::span<const std::string_view>(keys::kBathKeys),
          std::span<const std::string_view>(keys::kNotifyKeys),
          std::span<const std::string_view>(keys::kScreenshotKeys),
          std::span<const std::string_view>(keys::kRewardsKeys), std::span<const std::string_view>(keys::kShopKeys),
          std::span<const std::string_view>(keys::kRunFrameKeys),
          std::span<const std::string_view>(keys::kFoodGameKeys),
          std::span<const std::string_view>(keys::kDrawLinesKeys)})
        for (std::string_view k : list) out.emplace(k);
    return out;
}

// A key made of named parts: a prefix and a name (the pantry's counts, the face colours), or
// the shapes of the catalogue's and the brushes' keys.
bool madeOfNamedParts(std::string_view key) {
    for (auto prefixes : {std::span<const std::string_view>(keys::kCareKeyPrefixes),
                          std::span<const std::string_view>(keys::kBathKeyPrefixes)})
        for (std::string_view prefix : prefixes)
            if (key.size() > prefix.size() && key.substr(0, prefix.size()) == prefix) return true;
    return keys::isCatalogueKey(key) || keys::isMakeUpKey(key) || keys::isNotifyKey(key) ||
           keys::isLevelUnlockedKey(key);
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
    std::vector<std::pair<std::string, std::string>> sessions;  // name, script
    for (const char* session : kSessions) {
        const fs::path path = fs::path(ZUZU_SOURCE_DIR) / "tests/scenarios" / session;
        sessions.emplace_back(session, sources::readFile(path));
        ASSERT_FALSE(sessions.back().second.empty()) << path;
    }
    for (const InlineSession& s : kInlineSessions) sessions.emplace_back(s.name, s.script);
    for (const auto& [session, script] : sessions) {
        TestGame game(zuzu::kFirstScene);
        std::ostringstream out;
        engine::ScriptRunner runner(*game.host, out);
        runner.run(script, session);
        const std::set<std::string> scripts = keysTheScriptStores(script);
        for (const std::string& key : game.host->store().keys()) {
            ++keysSeen;
            if (!named.count(key) && !scripts.count(key) && !madeOfNamedParts(key))
                unnamed += session + ": \"" + key + "\"\n";
        }
    }
    EXPECT_GT(keysSeen, 50) << "the sessions wrote almost nothing: did they run?";
    EXPECT_TRUE(unnamed.empty()) << "keys written that no subsystem header (game/*/*Keys.h) names:\n" << unnamed;
}
