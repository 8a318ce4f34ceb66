/*
 * Holds the time as UTC ticks plus a fixed offset: set replaces the whole state, while advance
 * moves only the UTC part and keeps back the remainder below one tick.
 */
#include "engine/clock/SettableClock.h"

#include <cmath>

#include "engine/clock/Ticks.h"

namespace engine {

SettableClock::SettableClock() : SettableClock(Ticks::fromCivil(2000, 1, 1, 0, 0, 0), 0) {}

SettableClock::SettableClock(int64_t localTicks, int64_t offsetTicks) { set(localTicks, offsetTicks); }

void SettableClock::set(int64_t localTicks, int64_t offsetTicks) {
    utcTicks_ = localTicks - offsetTicks;
    offsetTicks_ = offsetTicks;
    carryTicks_ = 0;
}

void SettableClock::advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    const double exact = seconds * static_cast<double>(Ticks::kPerSecond) + carryTicks_;
    const double whole = std::trunc(exact);
    // A step worth 2.5 ticks applies 2 and keeps 0.5; the same step again makes 3.0 and applies 3.
    carryTicks_ = exact - whole;
    utcTicks_ += static_cast<int64_t>(whole);
}

}  // namespace engine
