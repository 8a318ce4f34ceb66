#pragma once
// The balance changed beneath a screen that shows it (the shop closed over the screen, or sold
// coins there). The shop raises it with the name of each loaded scene it lies over; a screen
// above the shop's layer subscribes and reads the balance again when the scene named is its
// own, so the shop never names, or includes, the screens it covers.
#include <string_view>

#include "engine/core/Event.h"

namespace coindisplays {

inline engine::Event<std::string_view> balanceChanged;

// Raises balanceChanged for the screen on `scene`.
inline void changedOn(std::string_view scene) { balanceChanged.Invoke(scene); }

}  // namespace coindisplays
