#pragma once
// The catch room's saved keys. Companion n's keys are "pet" + n and "pet" + n + "live".
#include <string>
#include <string_view>

namespace keys {
inline constexpr std::string_view kCatchRoomFirst = "CatchRoomFirst";             // int: 1 the tutorial is done
inline constexpr std::string_view kSelectedPet = "SelectedPet";                   // int: 0 none, 1..3 the companion
inline std::string petPieces(int n) { return "pet" + std::to_string(n); }         // int 0..4
inline std::string petLive(int n) { return "pet" + std::to_string(n) + "live"; }  // int: 1 alive
inline constexpr std::string_view kSoundRoomFirst = "SoundRoomFirst";             // int: 1 the tutorial is done
}  // namespace keys
