#pragma once
// Loads animator controllers by name from content/anim/NAME.controller.json and keeps them, so
// every animator naming the same controller shares one immutable copy. A service of the engine
// (AnimatorLibrary::of(engine) installs it on first use). A controller that fails to load is
// logged once and remembered as missing, so a bad file does not flood the log every frame.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

class Engine;

class AnimatorLibrary {
public:
    explicit AnimatorLibrary(std::filesystem::path animFolder) : folder_(std::move(animFolder)) {}

    // The engine's library (folder: the content dir's anim/), installed when first asked for.
    static AnimatorLibrary& of(Engine& engine);

    // The controller NAME, or null (logged) when the file is absent or has errors.
    std::shared_ptr<const AnimatorController> get(const std::string& name);
    const std::filesystem::path& folder() const { return folder_; }

private:
    std::filesystem::path folder_;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache_;
};

}  // namespace engine
