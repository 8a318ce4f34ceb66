/*
 * Turns a controller name into a shared controller by trying the cache, then checking the name,
 * then loading the file. The outcome is cached even when it is null, so a rejected or missing name
 * is logged on the first request only, and a file added or repaired later is not picked up by the
 * same library.
 */
#include "engine/components/AnimatorLibrary.h"

#include "engine/anim/AnimationLoader.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"

namespace engine {

AnimatorLibrary& AnimatorLibrary::of(Engine& engine) {
    // The library lives in the engine's services, so each engine has its own cache and its own
    // content folder.
    if (auto* lib = engine.services().get<AnimatorLibrary>()) return *lib;
    return *engine.services().set(std::make_shared<AnimatorLibrary>(engine.config().contentDir / "anim"));
}

std::shared_ptr<const AnimatorController> AnimatorLibrary::get(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    // A name is a file stem, never a path: "../x" must not reach outside the content folder.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
        log::error("animator: controller name \"" + name + "\" is not a plain name");
    } else {
        std::filesystem::path file = folder_ / (name + ".controller.json");
        if (!std::filesystem::exists(file)) {
            log::error("animator: no controller \"" + name + "\" (" + file.string() + " is missing)");
        } else {
            ControllerLoadResult r = loadControllerFile(file.string());
            controller = r.controller;  // errors are logged by the loader
        }
    }
    cache_[name] = controller;
    return controller;
}

}  // namespace engine
