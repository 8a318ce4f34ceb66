#pragma once
// The catch room's saved keys. Companion n's keys are "pet" + n and "pet" + n + "live".
#include <string>
#include <string_view>

#include "game/core/CoreKeys.h"  // kSelectedPet, the companion chosen

namespace keys {
inline constexpr std::string_view kCatchRoomFirst = "CatchRoomFirst";             // int: 1 the tutorial is done
inline std::string petPieces(int n) { return "pet" + std::to_string(n); }         // int 0..4
inline std::string petLive(int n) { return "pet" + std::to_string(n) + "live"; }  // int: 1 alive
inline constexpr std::string_view kSoundRoomFirst = "SoundRoomFirst";             // int: 1 the tutorial is done
}  // namespace keys
