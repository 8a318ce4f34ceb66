#include "engine/clock/SysString.h"

#include <algorithm>
#include <charconv>

#include "engine/clock/Ticks.h"

namespace engine {
namespace {
constexpr uint64_t kLocalBit = uint64_t{1} << 63;
constexpr uint64_t kUtcBit = uint64_t{1} << 62;
constexpr uint64_t kTicksMask = kUtcBit - 1;
}  // namespace

std::string SysString::encodeUtc(int64_t utcTicks) {
    const uint64_t ticks = static_cast<uint64_t>(std::clamp<int64_t>(utcTicks, 0, Ticks::kMaxTicks));
    return std::to_string(static_cast<int64_t>(ticks | kLocalBit));
}

std::string SysString::encode(const WallClock& clock) { return encodeUtc(clock.utcNowTicks()); }

std::optional<int64_t> SysString::parseInteger(std::string_view text) {
    // from_chars takes an optional '-' and digits, nothing else; it must consume all the text.
    // A lone "-" or "--1" fails there, " 1", "+5", "1.5" and "12a" fail the full-length check.
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    if (ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

std::optional<int64_t> SysString::decode(std::string_view text, const WallClock& clock) {
    const auto value = parseInteger(text);
    if (!value) return std::nullopt;
    const uint64_t bits = static_cast<uint64_t>(*value);
    const int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if (ticks > Ticks::kMaxTicks) return std::nullopt;
    if ((bits & (kLocalBit | kUtcBit)) == 0) return ticks;  // unspecified: already wall-clock time
    const int64_t local = ticks + clock.utcOffsetTicksAt(ticks);
    if (local < 0 || local > Ticks::kMaxTicks) return std::nullopt;
    return local;
}

double SysString::elapsedSeconds(int64_t fromLocalTicks, int64_t toLocalTicks) {
    // Exact in integers first so two nearby times far from year 1 lose no ticks; times from
    // outside the date range could overflow that, and fall back to subtracting as doubles.
    int64_t diff = 0;
    if (__builtin_sub_overflow(toLocalTicks, fromLocalTicks, &diff))
        return (static_cast<double>(toLocalTicks) - static_cast<double>(fromLocalTicks)) /
               static_cast<double>(Ticks::kPerSecond);
    return static_cast<double>(diff) / static_cast<double>(Ticks::kPerSecond);
}

float SysString::elapsedSecondsFloat(int64_t fromLocalTicks, int64_t toLocalTicks) {
    return static_cast<float>(elapsedSeconds(fromLocalTicks, toLocalTicks));
}

}  // namespace engine
