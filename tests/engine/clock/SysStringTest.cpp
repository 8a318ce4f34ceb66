#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/clock/SettableClock.h"
#include "engine/clock/SysString.h"
#include "engine/clock/SystemClock.h"
#include "engine/clock/Ticks.h"

namespace engine {
namespace {

// 2026-03-05T14:15:02 UTC, worked out outside this code (Python's datetime: microseconds since
// year 1, times 10), and that value minus 2^63, i.e. with bit 63 set.
constexpr int64_t kInstantUtc = 639'083'169'020'000'000;
constexpr const char* kInstantText = "-8584288867834775808";

constexpr int64_t minutes(int64_t m) { return m * Ticks::kPerMinute; }

TEST(SysString, EncodesTheLocalKindOfAKnownInstant) {
    EXPECT_EQ(Ticks::fromCivil(2026, 3, 5, 14, 15, 2), kInstantUtc);
    EXPECT_EQ(SysString::encodeUtc(kInstantUtc), kInstantText);

    // The clock's offset does not change the encoding: the instant is stored, not the wall time.
    const SettableClock berlin(kInstantUtc + minutes(60), minutes(60));
    EXPECT_EQ(SysString::encode(berlin), kInstantText);
    const std::string text = SysString::encode(berlin);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text[0], '-');
    const auto raw = SysString::parseInteger(text);
    ASSERT_TRUE(raw.has_value());
    EXPECT_NE(static_cast<uint64_t>(*raw) >> 63, 0u);
}

TEST(SysString, RoundTripsThroughSeveralOffsets) {
    const int64_t offsets[] = {minutes(60), minutes(-330), 0, minutes(14 * 60), minutes(-12 * 60)};
    const int64_t locals[] = {Ticks::fromCivil(2026, 12, 22, 20, 15, 0) + 1234567,
                              Ticks::fromCivil(2000, 2, 29, 0, 0, 0), Ticks::fromCivil(1999, 12, 31, 23, 59, 59)};
    for (int64_t offset : offsets) {
        for (int64_t local : locals) {
            SettableClock clock(local, offset);
            const std::string text = SysString::encode(clock);
            const auto decoded = SysString::decode(text, clock);
            ASSERT_TRUE(decoded.has_value()) << text;
            EXPECT_EQ(*decoded, local) << "offset " << Ticks::formatOffset(offset);
            EXPECT_EQ(SysString::elapsedSeconds(*decoded, clock.localNowTicks()), 0.0);
        }
    }
}

TEST(SysString, KindsOfTheTopBits) {
    const SettableClock clock(0 + minutes(60) + Ticks::kPerDay, minutes(60));
    const int64_t ticks = kInstantUtc;
    auto text = [](uint64_t bits) { return std::to_string(static_cast<int64_t>(bits)); };
    const uint64_t u = static_cast<uint64_t>(ticks);
    // 10 local and 11 local (ambiguous-hour hint) and 01 UTC: the instant plus the offset.
    EXPECT_EQ(SysString::decode(text(u | (1ull << 63)), clock), ticks + minutes(60));
    EXPECT_EQ(SysString::decode(text(u | (3ull << 62)), clock), ticks + minutes(60));
    EXPECT_EQ(SysString::decode(text(u | (1ull << 62)), clock), ticks + minutes(60));
    // 00 unspecified: already wall-clock time.
    EXPECT_EQ(SysString::decode(text(u), clock), ticks);
    EXPECT_EQ(SysString::decode("0", clock), 0);
}

TEST(SysString, UndecodableText) {
    const SettableClock clock;
    const char* bad[] = {"",
                         " 1",
                         "1 ",
                         "+5",
                         "12a",
                         "-",
                         "99999999999999999999",
                         "--1",
                         "1.5",
                         "9223372036854775808",
                         "-9223372036854775809",
                         "0x10",
                         "\u0661"};
    for (const char* text : bad) EXPECT_FALSE(SysString::decode(text, clock).has_value()) << '"' << text << '"';

    // Valid integers whose ticks lie past 9999-12-31, in each kind.
    const uint64_t past = static_cast<uint64_t>(Ticks::kMaxTicks) + 1;
    for (uint64_t kind : {0ull, 1ull << 62, 1ull << 63}) {
        const std::string text = std::to_string(static_cast<int64_t>(past | kind));
        EXPECT_FALSE(SysString::decode(text, clock).has_value()) << text;
    }
    // The last valid tick decodes; with a positive offset it would be past the range.
    const std::string last = SysString::encodeUtc(Ticks::kMaxTicks);
    EXPECT_EQ(SysString::decode(last, SettableClock(0, 0)), Ticks::kMaxTicks);
    EXPECT_FALSE(SysString::decode(last, SettableClock(0, minutes(60))).has_value());
    EXPECT_FALSE(SysString::decode(SysString::encodeUtc(0), SettableClock(0, minutes(-60))).has_value());
}

// A zone that moves from +01:00 to +02:00 at one instant, like a spring daylight-saving change.
class SteppingZoneClock final : public WallClock {
public:
    SteppingZoneClock(int64_t nowUtc, int64_t changeUtc) : now_(nowUtc), change_(changeUtc) {}
    int64_t utcNowTicks() const override { return now_; }
    int64_t utcOffsetTicksAt(int64_t utc) const override { return utc < change_ ? minutes(60) : minutes(120); }

private:
    int64_t now_, change_;
};

TEST(SysString, DecodesWithTheOffsetValidAtTheStoredInstant) {
    const int64_t change = Ticks::fromCivil(2026, 3, 29, 1, 0, 0);  // 01:00 UTC
    const int64_t saved = change - minutes(30);                     // 01:30 local, +01:00
    const int64_t now = change + minutes(30);                       // 03:30 local, +02:00
    const SteppingZoneClock clock(now, change);
    const auto decoded = SysString::decode(SysString::encodeUtc(saved), clock);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(*decoded, saved + minutes(60));
    EXPECT_EQ(clock.localNowTicks(), now + minutes(120));
    // One hour passed, but the wall clock jumped two: elapsed is wall-clock time, as the game
    // measures it.
    EXPECT_EQ(SysString::elapsedSeconds(*decoded, clock.localNowTicks()), 7200.0);
}

TEST(SysString, ElapsedSeconds) {
    const int64_t t0 = Ticks::fromCivil(2026, 3, 5, 14, 0, 0);
    EXPECT_EQ(SysString::elapsedSeconds(t0, t0 + 90 * Ticks::kPerSecond + 5'000'000), 90.5);
    // A clock set back: negative, not clamped.
    EXPECT_EQ(SysString::elapsedSeconds(t0, t0 - 3600 * Ticks::kPerSecond), -3600.0);
    EXPECT_EQ(SysString::elapsedSecondsFloat(t0, t0 - 3600 * Ticks::kPerSecond), -3600.0f);
    // Taken as a double, then narrowed: one tick past a second is lost in float but not double.
    const double d = SysString::elapsedSeconds(t0, t0 + 100'000 * Ticks::kPerSecond + 1);
    EXPECT_EQ(d, 100000.0000001);
    EXPECT_EQ(SysString::elapsedSecondsFloat(t0, t0 + 100'000 * Ticks::kPerSecond + 1), static_cast<float>(d));
    // Times outside the date range do not overflow.
    EXPECT_TRUE(std::isfinite(SysString::elapsedSeconds(INT64_MIN, INT64_MAX)));
    EXPECT_GT(SysString::elapsedSeconds(INT64_MIN, INT64_MAX), 0.0);
}

TEST(SettableClock, SetAndAdvance) {
    const int64_t local = Ticks::fromCivil(2026, 3, 5, 14, 15, 2);
    SettableClock clock(local, minutes(-330));
    EXPECT_EQ(clock.localNowTicks(), local);
    EXPECT_EQ(clock.utcNowTicks(), local + minutes(330));
    for (int i = 0; i < 600; ++i) clock.advance(1.0 / 60.0);
    EXPECT_LE(std::llabs(clock.localNowTicks() - (local + 10 * Ticks::kPerSecond)), 1);
    clock.advance(-20.0);
    EXPECT_LE(std::llabs(clock.localNowTicks() - (local - 10 * Ticks::kPerSecond)), 1);
    clock.advance(std::nan(""));
    EXPECT_LE(std::llabs(clock.localNowTicks() - (local - 10 * Ticks::kPerSecond)), 1);
    clock.set(local, minutes(60));
    EXPECT_EQ(clock.localNowTicks(), local);
    EXPECT_EQ(clock.utcOffsetTicksAt(0), minutes(60));
}

TEST(SystemClock, Sanity) {
    const SystemClock clock;
    const int64_t before = Ticks::kUnixEpoch + static_cast<int64_t>(std::time(nullptr)) * Ticks::kPerSecond;
    const int64_t now = clock.utcNowTicks();
    EXPECT_GE(now, before);
    EXPECT_LT(now, before + 5 * Ticks::kPerSecond);

    // A POSIX zone rule needs no zone database: central Europe with summer time.
    const char* oldTz = std::getenv("TZ");
    const std::string saved = oldTz ? oldTz : "";
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    EXPECT_EQ(clock.utcOffsetTicksAt(Ticks::fromCivil(2026, 1, 15, 12, 0, 0)), minutes(60));
    EXPECT_EQ(clock.utcOffsetTicksAt(Ticks::fromCivil(2026, 7, 15, 12, 0, 0)), minutes(120));
    // The spring change of 2026 is at 01:00 UTC on 29 March.
    EXPECT_EQ(clock.utcOffsetTicksAt(Ticks::fromCivil(2026, 3, 29, 0, 59, 59)), minutes(60));
    EXPECT_EQ(clock.utcOffsetTicksAt(Ticks::fromCivil(2026, 3, 29, 1, 0, 0)), minutes(120));
    setenv("TZ", "IST-5:30", 1);
    EXPECT_EQ(clock.utcOffsetTicksAt(now), minutes(330));
    const int64_t localNow = clock.localNowTicks();
    EXPECT_NEAR(static_cast<double>(localNow - clock.utcNowTicks()), static_cast<double>(minutes(330)),
                static_cast<double>(Ticks::kPerSecond));
    if (oldTz) setenv("TZ", saved.c_str(), 1);
    else unsetenv("TZ");
    tzset();
}

}  // namespace
}  // namespace engine
