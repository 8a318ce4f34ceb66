#pragma once
// Reads animator controllers and their clips from JSON content (comments allowed); the format
// is described in docs/animation-format.md.
//
// Everything is validated at load: a wrong type, a missing field, an unknown key, or a name that
// does not resolve (clip, state, parameter) is an error naming the file and the JSON path, e.g.
//   content/anim/pet.controller.json: /layers/0/states/3/transitions/1/to: unknown state "Jump" in layer "Base"
// A file with any error yields no controller (never a half-built one); nothing here throws.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

struct ControllerLoadResult {
    std::shared_ptr<const AnimatorController> controller;  // null when there were errors
    std::vector<std::string> errors;                       // each "file: /json/path: message"
    bool ok() const { return controller != nullptr; }
};

// Returns the text of a clip file named in "clipFiles" (as written there), or nothing if it
// cannot be read.
using ClipFileReader = std::function<std::optional<std::string>(const std::string& name)>;

// Parses a controller from text. `sourceName` is used in messages; `readClipFile` serves the
// controller's "clipFiles" (without it, naming a clip file is an error).
ControllerLoadResult parseController(std::string_view text, const std::string& sourceName,
                                     const ClipFileReader& readClipFile = {});

// Reads a controller file; its "clipFiles" are read relative to the file's folder.
// Every error is also written to the log.
ControllerLoadResult loadControllerFile(const std::string& path);

}  // namespace engine
