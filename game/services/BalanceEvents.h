#pragma once
// Told when the balance may have changed under a screen that stands above the services and the
// shop (a mini game): the shop raises it with the scene's name when it closes over that screen
// or changes the balance while it is loaded, and the screen, which subscribes, reads the balance
// again. The shop never names the screen's class.
#include <string_view>

#include "engine/core/Event.h"

namespace balanceevents {

inline engine::Event<std::string_view>& reread() {
    static engine::Event<std::string_view> event;
    return event;
}

// Tells the screen of `scene` (if it listens) to read the balance again.
inline void tell(std::string_view scene) { reread().Invoke(scene); }

}  // namespace balanceevents
