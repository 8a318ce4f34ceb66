#pragma once
// Reaching a component by class and operation name when it may not be there at all: native
// messages, and game code that calls into screens that may not be loaded. The target is the
// first live instance of the class in any loaded scene (Engine::FirstInstance). Every miss
// (unknown class, unknown operation, wrong arguments, no instance) and every operation that
// threw is logged together with `source`, so the log says which message or caller it was;
// nothing is thrown.
#include <span>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/scene/Registry.h"

namespace engine {

class Engine;

CallOutcome callFirstInstance(Engine& engine, std::string_view className, std::string_view operation,
                              std::span<const Value> args, std::string_view source);

// True when the class is registered and has that operation (whether or not an instance lives).
bool hasOperation(std::string_view className, std::string_view operation);

}  // namespace engine
