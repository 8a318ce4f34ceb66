#include "engine/clock/SystemClock.h"

#include <chrono>
#include <ctime>

#include "engine/clock/Ticks.h"

namespace engine {

int64_t SystemClock::utcNowTicks() const {
    using TickDuration = std::chrono::duration<int64_t, std::ratio<1, Ticks::kPerSecond>>;
    const auto sinceUnix =
        std::chrono::duration_cast<TickDuration>(std::chrono::system_clock::now().time_since_epoch());
    return Ticks::kUnixEpoch + sinceUnix.count();
}

int64_t SystemClock::utcOffsetTicksAt(int64_t utcTicks) const {
    // Floor division so an instant before 1970 still lands in the right second.
    int64_t sinceUnix = utcTicks - Ticks::kUnixEpoch;
    int64_t seconds = sinceUnix / Ticks::kPerSecond;
    if (sinceUnix % Ticks::kPerSecond < 0) --seconds;
    const std::time_t t = static_cast<std::time_t>(seconds);
    tzset();
    std::tm local{};
    if (localtime_r(&t, &local) == nullptr) return 0;  // out of the C library's range: treat as UTC
    return static_cast<int64_t>(local.tm_gmtoff) * Ticks::kPerSecond;
}

}  // namespace engine
