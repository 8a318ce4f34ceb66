#pragma once
// What the pet's touch zones ask before reacting: the common guard (no modal panel open, the
// pet not lying after a fall), the pet's base-layer state, and whether "Main" is the only scene
// loaded. Plain functions shared by the head, belly, leg, feather and configured-tap classes.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace pettouch {

// True when a modal panel is open or the pet lies after a fall: reactions wait.
bool blocked();
// The pet's current base-layer state ("" without a pet).
std::string baseState();
bool baseStateIsAnyOf(std::initializer_list<std::string_view> states);
// "Main" is loaded and no other scene lies on it.
bool onlyMainLoaded(engine::Engine& e);
// Plays a pet animation through the pet controller (nothing without a pet).
void play(const char* state, float fade, int layer = 0);

}  // namespace pettouch
