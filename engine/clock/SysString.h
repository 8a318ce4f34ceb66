#pragma once
// The text form of the game's saved date-times (the last-seen time, key "sysString", and its
// sibling "sysString2"): a signed 64-bit integer written in decimal. Its two top bits say what
// kind of time the low 62 bits hold:
//
//   bits 63-62   kind          low 62 bits                 decoded local time
//   1x           local         the instant, as UTC ticks   ticks + the clock's offset at that instant
//   01           UTC           the instant, as UTC ticks   ticks + the clock's offset at that instant
//   00           unspecified   a wall-clock time already   ticks as they are
//
// The game only ever writes the local kind, so its text always begins with '-'. Bit 62 under a
// local time is a hint some writers set for an ambiguous hour at a daylight-saving change; it
// carries no other meaning, so 11 decodes as 10. A UTC instant decodes like a local one (it is
// the same instant, converted for the player's zone); an unspecified one has no zone to convert
// from and is taken as local wall-clock time, which is what a writer of that kind meant.
//
// Undecodable text gives nullopt, and the caller skips whatever needed the time: empty text,
// anything but an optional '-' and decimal digits (no spaces, no '+', no fraction), a value
// outside the 64-bit range, ticks past 9999-12-31, or a decoded local time that falls outside
// 0001-01-01 .. 9999-12-31 once the offset is added.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clock/WallClock.h"

namespace engine {

struct SysString {
    // The local-kind text of the clock's current instant.
    static std::string encode(const WallClock& clock);
    // The local-kind text of a UTC instant (ticks in 0..Ticks::kMaxTicks; clamped into it).
    static std::string encodeUtc(int64_t utcTicks);

    // The local wall-clock ticks the text stands for, as seen by this clock's time zone.
    static std::optional<int64_t> decode(std::string_view text, const WallClock& clock);
    // The integer of the text, if it is a plain decimal 64-bit integer; nothing else is checked.
    static std::optional<int64_t> parseInteger(std::string_view text);

    // Seconds from one local time to another; negative when `to` is earlier (a clock set back)
    // and passed through as such: clamping is the caller's business.
    static double elapsedSeconds(int64_t fromLocalTicks, int64_t toLocalTicks);
    // The same, narrowed to float after the division, as the game's catch-up takes it.
    static float elapsedSecondsFloat(int64_t fromLocalTicks, int64_t toLocalTicks);
};

}  // namespace engine
