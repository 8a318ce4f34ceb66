#pragma once
// The wall clock the game reads for "what time is it for the player": the UTC instant now and
// the local time zone's UTC offset valid at any instant. Everything is in 100-ns ticks since
// 0001-01-01T00:00:00 UTC on the proleptic Gregorian calendar (see Ticks.h), the unit the saved
// timestamps use, so no conversion sits between the clock and the store.
//
// Two backends: SystemClock (the player's machine) and SettableClock (tests and the automation
// runner). The offset is asked per instant because a stored time must be turned into local
// time with the offset that was valid then, not the one valid now (daylight saving).
#include <cstdint>

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;

    // Ticks since 0001-01-01T00:00:00 UTC; 0 .. Ticks::kMaxTicks.
    virtual int64_t utcNowTicks() const = 0;
    // Local time minus UTC at the given UTC instant, in ticks (e.g. +1 h = 36'000'000'000).
    virtual int64_t utcOffsetTicksAt(int64_t utcTicks) const = 0;

    // Local wall-clock time now: UTC now plus the offset valid now.
    int64_t localNowTicks() const {
        const int64_t utc = utcNowTicks();
        return utc + utcOffsetTicksAt(utc);
    }
};

}  // namespace engine
