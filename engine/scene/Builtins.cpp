/*
 * Registers the engine's own component classes once per process, then runs the hooks added by
 * other modules, on every call.
 */
#include "engine/scene/Builtins.h"

#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/TouchArea.h"

namespace engine {
namespace {
std::vector<void (*)()>& extra() {
    // A function-local static is built on first use, so hooks can be added during static
    // initialisation.
    static std::vector<void (*)()> v;
    return v;
}
}  // namespace

void addBuiltinRegistration(void (*fn)()) { extra().push_back(fn); }

void registerBuiltinComponents() {
    static bool done = false;
    if (!done) {
        done = true;
        static AutoRegisterComponent<Camera> camera("Camera");
        static AutoRegisterComponent<TouchArea> touchArea("TouchArea");
    }
    for (auto fn : extra()) fn();
}

}  // namespace engine
