#pragma once
// The day as the phone writes it in a short date ("3/5/2026": month, day, year, no leading
// zeros), the form "RewardDate" holds. The daily reward compares the text only: any difference
// from the stored text, a later day or not, is a new day.
#include <cstdio>
#include <string>

#include "engine/clock/Ticks.h"
#include "engine/clock/WallClock.h"

namespace rewards {

inline std::string shortDate(const engine::WallClock& clock) {
    engine::Ticks::Civil c = engine::Ticks::toCivil(clock.localNowTicks());
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d/%d/%d", c.month, c.day, c.year);
    return buf;
}

}  // namespace rewards
