// Tick arithmetic is checked against std::chrono's calendar, an implementation independent of
// ours, plus a few literals worked out by hand.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/clock/Ticks.h"

namespace engine {
namespace {

// Ticks are steps of 100 ns counted from 0001-01-01T00:00:00, so that instant gives 0. The date
// must be a real one, as nothing is checked here.
int64_t chronoTicks(int y, unsigned m, unsigned d, int hh, int mm, int ss) {
    using namespace std::chrono;
    const sys_days date = year{y} / month{m} / day{d};
    const sys_days year1 = year{1} / January / 1;
    // Both dates count days from 1970, so their difference is the days since year 1: for
    // 1970-01-01 it is 0 - (-719162) = 719162.
    const int64_t days = (date - year1).count();
    // For 14:15:02 the time part is (14 x 60 + 15) x 60 + 2 = 51302 seconds, or 513,020,000,000
    // ticks, which needs 64 bits.
    return days * 864'000'000'000LL + ((hh * 60LL + mm) * 60 + ss) * 10'000'000LL;
}

TEST(Ticks, KnownInstantsMatchAnIndependentCalendar) {
    struct Case {
        int y;
        unsigned m, d;
        int hh, mm, ss;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0},      {1, 12, 31, 23, 59, 59},   {4, 2, 29, 12, 0, 0},       {100, 3, 1, 0, 0, 0},
        {1600, 2, 29, 1, 2, 3},  {1900, 3, 1, 0, 0, 0},     {1970, 1, 1, 0, 0, 0},      {2000, 2, 29, 23, 0, 0},
        {2026, 3, 5, 14, 15, 2}, {2026, 12, 22, 20, 15, 0}, {9999, 12, 31, 23, 59, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << "-" << c.m << "-" << c.d);
        const int64_t expected = chronoTicks(c.y, c.m, c.d, c.hh, c.mm, c.ss);
        EXPECT_EQ(Ticks::fromCivil(c.y, static_cast<int>(c.m), static_cast<int>(c.d), c.hh, c.mm, c.ss), expected);
        const Ticks::Civil back = Ticks::toCivil(expected);
        EXPECT_EQ(back.year, c.y);
        EXPECT_EQ(back.month, static_cast<int>(c.m));
        EXPECT_EQ(back.day, static_cast<int>(c.d));
        EXPECT_EQ(back.hour, c.hh);
        EXPECT_EQ(back.minute, c.mm);
        EXPECT_EQ(back.second, c.ss);
    }
    // By hand: 719162 days from year 1 to 1970, times 864e9 ticks a day.
    EXPECT_EQ(Ticks::fromCivil(1970, 1, 1, 0, 0, 0), Ticks::kUnixEpoch);
    EXPECT_EQ(Ticks::kUnixEpoch, 719162LL * 864'000'000'000LL);
    EXPECT_EQ(Ticks::fromCivil(9999, 12, 31, 23, 59, 59) + Ticks::kPerSecond - 1, Ticks::kMaxTicks);
}

TEST(Ticks, ParseIsoLocal) {
    EXPECT_EQ(Ticks::parseIsoLocal("2026-03-05T14:15:02"), chronoTicks(2026, 3, 5, 14, 15, 2));
    // A fraction counts by place: .5 is 5,000,000 ticks, and the seventh digit is a single tick.
    EXPECT_EQ(Ticks::parseIsoLocal("2026-03-05T14:15:02.5"), chronoTicks(2026, 3, 5, 14, 15, 2) + 5'000'000);
    EXPECT_EQ(Ticks::parseIsoLocal("2024-02-29T00:00:00.0000001"), chronoTicks(2024, 2, 29, 0, 0, 0) + 1);
    // Near misses, refused rather than repaired: a missing part, a wrong separator or width, a day
    // or time out of range, a dot with no digits or eight of them, and stray characters at either
    // end.
    const char* bad[] = {"",
                         "2026-03-05",
                         "2026-03-05 14:15:02",
                         "2026-3-05T14:15:02",
                         "2026-02-29T00:00:00",
                         "2026-13-01T00:00:00",
                         "2026-04-31T00:00:00",
                         "0000-01-01T00:00:00",
                         "2026-03-05T24:00:00",
                         "2026-03-05T14:60:00",
                         "2026-03-05T14:15:60",
                         "2026-03-05T14:15:02.",
                         "2026-03-05T14:15:02.12345678",
                         "2026-03-05T14:15:02Z",
                         " 2026-03-05T14:15:02"};
    for (const char* text : bad) EXPECT_FALSE(Ticks::parseIsoLocal(text).has_value()) << '"' << text << '"';
}

TEST(Ticks, ParseUtcOffset) {
    struct Case {
        const char* text;
        std::optional<int64_t> minutes;
    };
    const Case cases[] = {
        {"Z", 0},        {"+00:00", 0},    {"+01:00", 60}, {"-05:30", -330}, {"+0545", 345}, {"+09", 540},
        {"+14:00", 840}, {"-12:00", -720}, {"+14:01", {}}, {"+15:00", {}},   {"01:00", {}},  {"+1:00", {}},
        {"+01:60", {}},  {"+01:0", {}},    {"", {}},       {"+01:00 ", {}},
    };
    for (const Case& c : cases) {
        const auto got = Ticks::parseUtcOffset(c.text);
        if (c.minutes) {
            ASSERT_TRUE(got.has_value()) << c.text;
            EXPECT_EQ(*got, *c.minutes * Ticks::kPerMinute) << c.text;
        } else {
            EXPECT_FALSE(got.has_value()) << c.text;
        }
    }
}

TEST(Ticks, FormatForLogs) {
    EXPECT_EQ(Ticks::formatIso(chronoTicks(2026, 3, 5, 14, 15, 2)), "2026-03-05T14:15:02");
    // The fraction appears only when it isn't zero, and then a single tick needs all seven digits.
    EXPECT_EQ(Ticks::formatIso(chronoTicks(2026, 3, 5, 14, 15, 2) + 1), "2026-03-05T14:15:02.0000001");
    EXPECT_EQ(Ticks::formatIso(0), "0001-01-01T00:00:00");
    EXPECT_EQ(Ticks::formatOffset(-330 * Ticks::kPerMinute), "-05:30");
    EXPECT_EQ(Ticks::formatOffset(60 * Ticks::kPerMinute), "+01:00");
    EXPECT_EQ(Ticks::formatOffset(0), "+00:00");
}

}  // namespace
}  // namespace engine
