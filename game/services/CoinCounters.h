#pragma once
// The coin counters of screens that sit above the shop (kept with the coins, beneath both): each such screen tells the
// shop here how its counter reads the balance again, and the shop calls it when it closes or changes the balance while
// that screen is loaded. A screen adds itself from a static initialiser, so the shop never includes it.
#include <string_view>

namespace engine {
class Engine;
}

namespace coincounters {

using Refresh = void (*)(engine::Engine&);

// Adds (or replaces) the refresh of the counter on `scene`; `scene` must outlive the process.
bool add(std::string_view scene, Refresh refresh);
// The refresh of the counter on `scene`, null when no screen added one.
Refresh find(std::string_view scene);

}  // namespace coincounters
