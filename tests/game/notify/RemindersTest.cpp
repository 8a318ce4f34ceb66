// The reminder keys the house leaves (the worked example and the edges of the rates and
// values), and the desktop's schedule made from them at quit.
#include <gtest/gtest.h>

#include <limits>

#include <string>

#include "engine/clock/Ticks.h"
#include "engine/store/Store.h"
#include "game/core/HappinesManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/notify/NotificationManager.h"
#include "game/notify/ReminderSchedule.h"
#include "tests/support/TestGame.h"

namespace {

struct Hms {
    int h, m, s;
    bool operator==(const Hms&) const = default;
    friend void PrintTo(const Hms& t, std::ostream* os) { *os << t.h << " h " << t.m << " min " << t.s << " s"; }
};

Hms keysOf(engine::Store& s, const std::string& room) {
    return {s.getInt("hourUnlock" + room, -1), s.getInt("minuteUnlock" + room, -1),
            s.getInt("secondUnlock" + room, -1)};
}

}  // namespace

TEST(NotificationManager, TimeUntilEmptyForEachValueAndRate) {
    TestGame game;
    game.returningPlayer();
    ASSERT_TRUE(game.host->launch());
    game.frames(3);
    ASSERT_NE(NotificationManager::instance, nullptr);
    ASSERT_NE(HappinesManager::instance, nullptr);
    engine::Store& s = game.host->store();
    struct Case {
        const char* name;
        float stored;
        float rate;
        Hms expected;  // {-1,-1,-1}: the room's keys are gone
    } cases[] = {
        {"happiness 50 at 0.01 a second lasts 5000 s", 50, 0.01f, {1, 23, 20}},
        {"a full meter at the scene's rate: 28818 s", 100, 0.00347f, {8, 0, 18}},
        {"an empty meter is due at once", 0, 0.01f, {0, 0, 0}},
        {"a value below 0 counts as empty", -5, 0.01f, {0, 0, 0}},
        {"a meter that does not run down is never due", 50, 0, {-1, -1, -1}},
        {"a value edited far past full counts as full: 10000 s", 1e30f, 0.01f, {2, 46, 40}},
        {"a meter gone NaN counts as empty", std::numeric_limits<float>::quiet_NaN(), 0.01f, {0, 0, 0}},
        {"a meter that runs down too slowly for the keys to say is never due", 50, 1e-12f, {-1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s.setInt("hourUnlockliving", 7);  // a former visit's keys
        s.setFloat("happyvalue", c.stored);
        HappinesManager::instance->RemovePerSec = c.rate;
        NotificationManager::instance->SetNotifRoom("living");
        EXPECT_EQ(keysOf(s, "living"), c.expected);
    }
    // The reminders off: nothing due, the keys deleted, whatever the meter.
    s.setInt("NotificationOnOff", 1);
    HappinesManager::instance->RemovePerSec = 0.01f;
    NotificationManager::instance->SetNotifRoom("living");
    EXPECT_FALSE(s.hasKey("hourUnlockliving"));
    EXPECT_FALSE(s.hasKey("secondUnlockliving"));
}

TEST(ReminderSchedule, DueTimesFromTheKeysAndNothingFromBadOnes) {
    auto s = engine::Store::inMemory();
    const int64_t quit = engine::Ticks::fromCivil(2026, 3, 5, 9, 0, 0);
    s->setInt("hourUnlockliving", 1);
    s->setInt("minuteUnlockliving", 23);
    s->setInt("secondUnlockliving", 20);
    s->setInt("hourUnlockkitchen", 0);
    s->setInt("minuteUnlockkitchen", 5);
    s->setInt("secondUnlockkitchen", 0);
    s->setInt("hourUnlockwc", 2);        // minutes and seconds missing: no reminder
    s->setInt("hourUnlockbedroom", -1);  // negative: no reminder
    s->setInt("minuteUnlockbedroom", 0);
    s->setInt("secondUnlockbedroom", 0);
    s->setString("remindDuewc", "123");  // a stale one from an older quit
    reminders::scheduleAtQuit(*s, quit);
    auto due = reminders::pending(*s);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(due[0].room, "kitchen") << "soonest first";
    EXPECT_EQ(due[0].dueUtcTicks, quit + 5 * engine::Ticks::kPerMinute);
    EXPECT_EQ(due[1].room, "living");
    EXPECT_EQ(due[1].dueUtcTicks, quit + 5000 * engine::Ticks::kPerSecond);
    EXPECT_FALSE(s->hasKey("remindDuewc"));

    reminders::markShown(*s, "kitchen");
    ASSERT_EQ(reminders::pending(*s).size(), 1u);

    // Text that is not a tick count is no reminder (a save edited by hand).
    for (const char* bad : {"", "soon", "12x", "-5", "99999999999999999999999"}) {
        s->setString("remindDuewc", bad);
        EXPECT_EQ(reminders::pending(*s).size(), 1u) << bad;
    }
    s->setInt("NotificationOnOff", 1);
    reminders::scheduleAtQuit(*s, quit);
    EXPECT_TRUE(reminders::pending(*s).empty()) << "off at quit: nothing is due";
    s->setString("remindDueliving", "1");
    reminders::cancelAll(*s);
    EXPECT_TRUE(reminders::pending(*s).empty());
}
