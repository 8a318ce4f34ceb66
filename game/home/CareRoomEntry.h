#pragma once
// What the bath and the sink share when they open: the refusals and the jump to their scene.
#include <string_view>

namespace careroom {
// True when a tap on the bath or sink must do nothing: a panel is open, the pet's thought
// bubble is open, or it sleeps.
bool refused();
// Hides the HUD, saves the clock and loads the care scene on top of the house.
void open(std::string_view scene);
}  // namespace careroom
