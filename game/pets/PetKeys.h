#pragma once
// The store key of the companion the house shows. The catch room, where companions are won and
// chosen, writes it (its own header names it too: the two rooms stand side by side and neither
// includes the other); the value is what saves already hold.
#include <string_view>

namespace keys {

inline constexpr std::string_view kChosenCompanion = "SelectedPet";  // int: 0 none, n the n-th companion

}  // namespace keys
