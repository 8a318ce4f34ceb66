/*
 * Resolves class and member names through the global registry at run time, so callers need no
 * compile-time link to the class they ask about. Values are accepted by their stored type, and a
 * mismatch counts as not found.
 */
#include "game/voice/GameFlags.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

using namespace engine;

std::optional<bool> readFlagByName(Engine& engine, std::string_view className, std::string_view name) {
    const ClassInfo* info = Registry::global().find(className);
    if (!info) return std::nullopt;
    // Tried first because a static needs no live instance. One that is not a bool falls through to
    // a field or operation of the same name.
    if (const StaticInfo* s = info->staticField(name)) {
        Value v = s->get();
        if (v.type() == ValueType::Bool) return v.asBool();
    }
    Component* target = engine.FirstInstance(className);
    if (!target) return std::nullopt;
    if (const FieldInfo* f = info->field(name)) {
        Value v = f->get(*target);
        if (v.type() == ValueType::Bool) return v.asBool();
    }
    // This runs the operation, so a read by this route has whatever side effects the operation
    // has.
    if (const OpInfo* op = info->op(name); op && op->args.empty()) {
        Value result;
        std::string error;
        if (callOperation(*target, name, {}, &error, &result)) {
            if (result.type() == ValueType::Bool) return result.asBool();
        } else {
            // A failed call is logged, whereas a result of another type ends in nullopt silently.
            log::error("reading ", className, ".", name, ": ", error);
        }
    }
    return std::nullopt;
}

GameObject* readObjectFieldByName(Engine& engine, std::string_view className, std::string_view name) {
    const ClassInfo* info = Registry::global().find(className);
    if (!info) return nullptr;
    const FieldInfo* f = info->field(name);
    Component* target = engine.FirstInstance(className);
    if (!f || !target) return nullptr;
    Value v = f->get(*target);
    if (v.type() != ValueType::String) return nullptr;
    std::string path = v.asString();
    // A path without a scene prefix is taken relative to the component's own scene: "Room/Bed" in
    // scene "Main" becomes "Main:Room/Bed".
    if (target->gameObject() && target->gameObject()->scene() && path.find(':') == std::string::npos)
        path = target->gameObject()->scene()->name() + ":" + path;
    return engine.FindObject(path);
}
