#pragma once
// The time unit of the game's saved timestamps: 100-ns ticks since 0001-01-01T00:00:00 on the
// proleptic Gregorian calendar. A tick count is either a UTC instant or a local wall-clock
// time; which one is said by the name of the variable (utcTicks, localTicks), never by the type.
// Valid counts run from 0 to kMaxTicks (9999-12-31T23:59:59.9999999); nothing here wraps.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Ticks {
    static constexpr int64_t kPerSecond = 10'000'000;
    static constexpr int64_t kPerMinute = 60 * kPerSecond;
    static constexpr int64_t kPerHour = 60 * kPerMinute;
    static constexpr int64_t kPerDay = 24 * kPerHour;
    // 1970-01-01T00:00:00 in ticks.
    static constexpr int64_t kUnixEpoch = 621'355'968'000'000'000;
    // The last tick of 9999-12-31; later counts are not dates.
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
    // The largest UTC offset a time zone has (+14:00 / -12:00); parsing accepts up to +-14:00.
    static constexpr int64_t kMaxOffset = 14 * kPerHour;

    struct Civil {
        int year = 1;      // 1..9999
        int month = 1;     // 1..12
        int day = 1;       // 1..31
        int hour = 0;      // 0..23
        int minute = 0;    // 0..59
        int second = 0;    // 0..59
        int fraction = 0;  // ticks within the second, 0..9'999'999
    };

    // Ticks of a calendar date-time. Fields are not checked; use parseIsoLocal for outside text.
    static int64_t fromCivil(int year, int month, int day, int hour, int minute, int second);
    // Calendar fields of a tick count in 0..kMaxTicks (clamped into that range).
    static Civil toCivil(int64_t ticks);

    // "2026-03-05T14:15:02", optionally with a fraction of up to 7 digits ("...:02.5"), read as
    // a wall-clock time. Anything else, or an impossible date (2026-02-29), gives nullopt.
    static std::optional<int64_t> parseIsoLocal(std::string_view text);
    // "Z", "+01:00", "-05:30", "+0100" or "+01" -> local minus UTC in ticks; at most +-14:00.
    static std::optional<int64_t> parseUtcOffset(std::string_view text);

    // For logs: "2026-03-05T14:15:02", with ".fffffff" only when the fraction is not zero.
    static std::string formatIso(int64_t ticks);
    // For logs: "+01:00", "-05:30", "+00:00".
    static std::string formatOffset(int64_t offsetTicks);
};

}  // namespace engine
