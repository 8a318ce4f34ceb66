#pragma once
// Every class with static state registers a reset here, so a test or the automation runner's
// `relaunch` can start a fresh "process" inside one binary. Resets run in registration order.
#include <functional>
#include <string>

namespace engine::statics {

void registerReset(std::string owner, std::function<void()> reset);
void resetAll();
int count();

// Registers a reset from a static initialiser: `static engine::statics::AutoReset r("X", []{...});`
struct AutoReset {
    AutoReset(std::string owner, std::function<void()> reset) { registerReset(std::move(owner), std::move(reset)); }
};

}  // namespace engine::statics
