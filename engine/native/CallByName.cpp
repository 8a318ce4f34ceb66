/*
 * Looks up the class, the operation and a live instance in that order, and invokes the operation
 * only when all three are found. Every outcome other than Done leaves one log line starting with
 * the caller's `source`, and the outcome is also returned so the caller can react.
 */
#include "engine/native/CallByName.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"

namespace engine {

CallOutcome callFirstInstance(Engine& engine, std::string_view className, std::string_view operation,
                              std::span<const Value> args, std::string_view source) {
    const ClassInfo* info = Registry::global().find(className);
    if (!info) {
        log::warn(source, ": no component class \"", className, "\"; ", className, ".", operation, " skipped");
        return CallOutcome::UnknownClass;
    }
    // Tested before looking for an instance, so a misspelt operation is reported even while no
    // instance is loaded.
    if (!info->op(operation)) {
        log::warn(source, ": ", className, " has no operation \"", operation, "\"; skipped");
        return CallOutcome::UnknownOperation;
    }
    Component* target = engine.FirstInstance(className);
    if (!target) {
        // Logged as info rather than a warning, because the names are valid and only the instance
        // is absent.
        log::info(source, ": no ", className, " in any loaded scene; ", className, ".", operation, " skipped");
        return CallOutcome::NoInstance;
    }
    std::string error;
    CallOutcome outcome = invokeOperation(*target, operation, args, &error);
    // Failed is logged as an error and other unsuccessful outcomes as warnings, both with the text
    // invokeOperation left in `error`.
    if (outcome == CallOutcome::Failed) log::error(source, ": ", error);
    else if (outcome != CallOutcome::Done) log::warn(source, ": ", error);
    return outcome;
}

bool hasOperation(std::string_view className, std::string_view operation) {
    const ClassInfo* info = Registry::global().find(className);
    return info && info->op(operation);
}

}  // namespace engine
