#pragma once
// What the bath and the sink, two screens loaded over the house, share: their copy of the coin
// balance, the shop they open on top, the house's interface they set aside, and the way back
// (in the tutorial to the toilet room of the house under them, otherwise a fresh house).
#include <span>
#include <string_view>

namespace engine {
class Camera;
class Component;
class GameObject;
}  // namespace engine

namespace carescreen {

// The stored balance ("Coins", 50 when absent), after a flush of what is pending.
int loadCoins();
// Shows or hides the house's interface objects, the HUD included.
void setHomeInterface(std::span<engine::GameObject* const> objects, bool shown);
// Opens the shop over the screen unless `guard` is set (a request in the last 0.5 s): stores
// "scene" = `from` for the shop's way back. `owner` clears `guard` 0.5 s later by calling its
// operation "ClearClickShop".
void openShop(engine::Component& owner, bool& guard, std::string_view from);
// Leaving: stores the last-seen time and `coins`, flushes; in the tutorial the house's camera and
// interface come back, `scene` unloads, the pet goes back to the toilet room and the tutorial
// takes `tutorialStep`; otherwise the clock is saved and the house loads anew.
void leave(std::string_view scene, int coins, engine::Camera* maincam,
           std::span<engine::GameObject* const> homeInterface, int tutorialStep);

}  // namespace carescreen
