/*
 * Gives the engine's log a sink that discards messages, on the first call only.
 */
#include "tests/fuzz/FuzzTarget.h"

#include "engine/core/Log.h"

namespace fuzz {
void quietLog() {
    static bool done = false;
    if (done) return;
    done = true;
    engine::log::setSink([](engine::LogLevel, std::string_view) {});
}
}  // namespace fuzz
