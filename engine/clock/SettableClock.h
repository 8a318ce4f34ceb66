#pragma once
// A clock that tests and the automation runner control: set to a local date-time with a fixed
// UTC offset, then moved forward by the frame loop's real frame time (or back, by setting it
// again). The offset never changes by itself, so runs are reproducible; a test that needs a
// daylight-saving change writes its own WallClock.
#include "engine/clock/WallClock.h"

namespace engine {

class SettableClock final : public WallClock {
public:
    // Starts at 2000-01-01T00:00:00 local, offset 0, until set.
    SettableClock();
    SettableClock(int64_t localTicks, int64_t offsetTicks);

    // localTicks: local wall-clock ticks; offsetTicks: local minus UTC (e.g. -5:30 is negative).
    void set(int64_t localTicks, int64_t offsetTicks);
    // Moves the clock by the given seconds (may be negative; NaN and infinities are ignored).
    // Fractions of a tick are carried to the next call, so many small frame steps add up to
    // their sum within a tick instead of drifting by a rounding per frame.
    void advance(double seconds);

    int64_t utcNowTicks() const override { return utcTicks_; }
    int64_t utcOffsetTicksAt(int64_t) const override { return offsetTicks_; }

private:
    int64_t utcTicks_ = 0;     // ticks since 0001-01-01 UTC
    int64_t offsetTicks_ = 0;  // local minus UTC, ticks
    double carryTicks_ = 0;    // fraction of a tick not yet applied, in (-1, 1)
};

}  // namespace engine
