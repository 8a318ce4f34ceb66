#include "engine/clock/Ticks.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// Days from 0001-01-01 to the given date on the proleptic Gregorian calendar, counting in
// 400-year eras from March 1 so leap days fall at the end of each year.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;                                   // 0..399
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // 0..365
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // 0..146096
    const int64_t fromEpoch0000Mar1 = era * 146097 + doe;
    // 0001-01-01 is day 306 after 0000-03-01.
    return fromEpoch0000Mar1 - 306;
}

void civilFromDays(int64_t days, int& year, int& month, int& day) {
    const int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // The corrections take the leap days out before dividing by 365. The last term matters only on
    // the era's final day: doe 146096 gives 145999 / 365 = 399, where without it 146000 / 365
    // would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

bool isLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1..12 because it indexes the table; the condition in parseIsoLocal tests the
// month first and short-circuits, so a bad one does not get here.
int daysInMonth(int y, int m) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Reads exactly `count` decimal digits at `pos`; advances pos.
std::optional<int> digits(std::string_view text, size_t& pos, size_t count) {
    // The length is checked before any character is read, and pos moves only once all the digits
    // have passed, so a failed read leaves it unchanged.
    if (pos + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return value;
}

bool expect(std::string_view text, size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
}

}  // namespace

int64_t Ticks::fromCivil(int year, int month, int day, int hour, int minute, int second) {
    return daysFromCivil(year, month, day) * kPerDay + hour * kPerHour + minute * kPerMinute + second * kPerSecond;
}

Ticks::Civil Ticks::toCivil(int64_t ticks) {
    // With the count clamped to zero or more, the divisions and remainders below cannot go
    // negative, which keeps each field in its range.
    ticks = std::clamp<int64_t>(ticks, 0, kMaxTicks);
    Civil c;
    civilFromDays(ticks / kPerDay, c.year, c.month, c.day);
    int64_t rest = ticks % kPerDay;
    c.hour = static_cast<int>(rest / kPerHour);
    rest %= kPerHour;
    c.minute = static_cast<int>(rest / kPerMinute);
    rest %= kPerMinute;
    c.second = static_cast<int>(rest / kPerSecond);
    c.fraction = static_cast<int>(rest % kPerSecond);
    return c;
}

std::optional<int64_t> Ticks::parseIsoLocal(std::string_view text) {
    size_t pos = 0;
    const auto y = digits(text, pos, 4);
    if (!y || !expect(text, pos, '-')) return std::nullopt;
    const auto mo = digits(text, pos, 2);
    if (!mo || !expect(text, pos, '-')) return std::nullopt;
    const auto d = digits(text, pos, 2);
    if (!d || !expect(text, pos, 'T')) return std::nullopt;
    const auto h = digits(text, pos, 2);
    if (!h || !expect(text, pos, ':')) return std::nullopt;
    const auto mi = digits(text, pos, 2);
    if (!mi || !expect(text, pos, ':')) return std::nullopt;
    const auto s = digits(text, pos, 2);
    if (!s) return std::nullopt;
    int64_t fraction = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        int64_t scale = kPerSecond;
        size_t count = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && count < 7) {
            scale /= 10;
            fraction += (text[pos] - '0') * scale;
            ++pos;
            ++count;
        }
        if (count == 0) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    if (*y < 1 || *mo < 1 || *mo > 12 || *d < 1 || *d > daysInMonth(*y, *mo) || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    return fromCivil(*y, *mo, *d, *h, *mi, *s) + fraction;
}

std::optional<int64_t> Ticks::parseUtcOffset(std::string_view text) {
    if (text == "Z" || text == "z") return 0;
    if (text.empty() || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const int64_t sign = text[0] == '-' ? -1 : 1;
    size_t pos = 1;
    const auto h = digits(text, pos, 2);
    if (!h) return std::nullopt;
    int minutes = 0;
    // The minutes may be missing, and so may the colon, but a colon needs two digits after it:
    // "+01" and "+0100" pass, "+01:" does not.
    if (pos < text.size()) {
        if (text[pos] == ':') ++pos;
        const auto m = digits(text, pos, 2);
        if (!m || *m > 59) return std::nullopt;
        minutes = *m;
    }
    if (pos != text.size()) return std::nullopt;
    // The limit is tested on the magnitude, so one comparison serves both signs. "-05:30" gives
    // 198'000'000'000 here and is negated on return; "+14:01" is refused.
    const int64_t offset = *h * kPerHour + minutes * kPerMinute;
    if (offset > kMaxOffset) return std::nullopt;
    return sign * offset;
}

std::string Ticks::formatIso(int64_t ticks) {
    const Civil c = toCivil(ticks);
    char buf[48];
    if (c.fraction == 0)
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                      c.second);
    else
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", c.year, c.month, c.day, c.hour, c.minute,
                      c.second, c.fraction);
    return buf;
}

std::string Ticks::formatOffset(int64_t offsetTicks) {
    // The sign is taken from the whole offset, not from the hours, so half an hour behind UTC
    // prints as "-00:30". Anything below a full minute is dropped.
    const char sign = offsetTicks < 0 ? '-' : '+';
    const int64_t magnitude = offsetTicks < 0 ? -offsetTicks : offsetTicks;
    const int64_t minutes = magnitude / kPerMinute;
    char buf[24];
    std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", sign, static_cast<long long>(minutes / 60),
                  static_cast<long long>(minutes % 60));
    return buf;
}

}  // namespace engine
