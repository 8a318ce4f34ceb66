#pragma once
// The player's clock: the system's real time and the local time zone (TZ, /etc/localtime), as
// the C library resolves it, including daylight-saving changes at each instant.
#include "engine/clock/WallClock.h"

namespace engine {

class SystemClock final : public WallClock {
public:
    int64_t utcNowTicks() const override;
    // Re-reads the time-zone settings on each call (tzset), so a zone changed while the game
    // runs is honoured; callers ask rarely (when a timestamp is decoded), so the cost is moot.
    int64_t utcOffsetTicksAt(int64_t utcTicks) const override;
};

}  // namespace engine
