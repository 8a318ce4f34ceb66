#pragma once
// The frame-rate cap as a service, for the game's settings: the host installs it and applies
// a change at once (a cap given on the command line stands over it).
#include <functional>

namespace engine {

struct FramePacing {
    std::function<void(int)> setMaxFps;  // 0: the display's own rate
    int refreshRate = 60;                // the display's rate in Hz
};

}  // namespace engine
