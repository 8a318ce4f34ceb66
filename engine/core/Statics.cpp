/*
 * Collects reset callbacks in one list and runs them front to back; resetAll keeps the entries, so
 * it can be called again.
 */
#include "engine/core/Statics.h"

#include <utility>
#include <vector>

namespace engine::statics {
namespace {
struct Entry {
    std::string owner;
    std::function<void()> reset;
};
std::vector<Entry>& entries() {
    // Built at first use, so registration works from a static initialiser in whatever order files
    // are initialised.
    static std::vector<Entry> e;
    return e;
}
}  // namespace

void registerReset(std::string owner, std::function<void()> reset) {
    entries().push_back({std::move(owner), std::move(reset)});
}

void resetAll() {
    for (auto& e : entries()) e.reset();
}

int count() { return static_cast<int>(entries().size()); }

}  // namespace engine::statics
