#include "engine/ui/OpBinding.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"

namespace engine {
namespace {

// Whether a fixed argument from the file suits a parameter type. Integers may feed floats;
// a float feeds an int only when it is whole, so 2.5 never silently becomes 2.
bool argFits(const nlohmann::json& a, ValueType want, Value& out) {
    switch (want) {
        case ValueType::Bool:
            if (!a.is_boolean()) return false;
            out = Value(a.get<bool>());
            return true;
        case ValueType::Int:
            if (a.is_number_integer()) {
                out = Value(a.get<int>());
                return true;
            }
            if (a.is_number_float() && std::floor(a.get<double>()) == a.get<double>()) {
                out = Value(static_cast<int>(a.get<double>()));
                return true;
            }
            return false;
        case ValueType::Float:
            if (!a.is_number()) return false;
            out = Value(a.get<float>());
            return true;
        case ValueType::String:
            if (!a.is_string()) return false;
            out = Value(a.get<std::string>());
            return true;
        default: return false;
    }
}

// Names a type for error messages; "value" covers the types argFits refuses outright.
const char* typeWord(ValueType t) {
    switch (t) {
        case ValueType::Bool: return "bool";
        case ValueType::Int: return "int";
        case ValueType::Float: return "float";
        case ValueType::String: return "string";
        default: return "value";
    }
}

}  // namespace

bool readOpBinding(const nlohmann::json& j, OpBinding& out, FieldContext& ctx) {
    OpBinding b;
    const nlohmann::json* call = nullptr;
    if (j.is_string()) call = &j;
    else if (j.is_object()) {
        for (auto& [k, v] : j.items())
            if (k != "call" && k != "arg" && k != "target") {
                ctx.error = "unknown key \"" + k + "\" in a binding (expected call, arg, target)";
                return false;
            }
        if (j.contains("call")) call = &j["call"];
    }
    if (!call || !call->is_string()) {
        ctx.error = "expected a binding \"Class.Op\" or {\"call\": \"Class.Op\", \"arg\": ..., \"target\": ...}";
        return false;
    }
    std::string text = call->get<std::string>();
    size_t dot = text.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == text.size() ||
        text.find('.', dot + 1) != std::string::npos) {
        ctx.error = "binding \"" + text + "\" is not of the form Class.Op";
        return false;
    }
    b.className = text.substr(0, dot);
    b.op = text.substr(dot + 1);
    const OpInfo* info = Registry::global().findOp(b.className, b.op, &ctx.error);
    if (!info) {
        if (ctx.error.empty()) ctx.error = "unknown operation " + text;
        return false;
    }
    if (info->args.size() > 1) {
        ctx.error = "binding " + text + " takes " + info->signature() + "; a binding passes at most one argument";
        return false;
    }
    if (j.is_object() && j.contains("arg")) {
        if (info->args.empty()) {
            ctx.error = "binding " + text + " takes no argument but \"arg\" is given";
            return false;
        }
        if (!argFits(j["arg"], info->args[0], b.arg)) {
            ctx.error = "binding " + text + ": \"arg\" " + j["arg"].dump() + " does not fit its " +
                        typeWord(info->args[0]) + " parameter";
            return false;
        }
        b.hasArg = true;
    }
    if (j.is_object() && j.contains("target")) {
        if (!j["target"].is_string()) {
            ctx.error = "binding " + text + ": \"target\" must be an object path";
            return false;
        }
        b.targetPath = j["target"].get<std::string>();
        GameObject* o = ctx.resolveObject(b.targetPath);
        if (!o) return false;
        b.target = findComponentOn(o, [&](Component* c) { return c->className() == b.className; });
        if (!b.target) {
            ctx.error = "binding " + text + ": object \"" + b.targetPath + "\" has no " + b.className;
            return false;
        }
    }
    out = std::move(b);
    return true;
}

bool OpBinding::invoke(const Value& eventValue) const {
    Engine& engine = Engine::current();
    Component* c = nullptr;
    // The stored pointer is only compared with the live components and is not dereferenced before
    // a match. A component waiting to be destroyed counts as gone.
    if (target) {
        // The target may have been destroyed since load; only call it while it is live.
        engine.forEachComponent([&](Component& live) {
            if (&live == target && !live.pendingDestroy()) c = target;
        });
        if (!c) {
            log::warn("binding " + describe() + ": target \"" + targetPath + "\" is gone; not called");
            return false;
        }
    } else {
        c = engine.FirstInstance(className);
        if (!c) {
            log::warn("binding " + describe() + ": no live " + className + "; not called");
            return false;
        }
    }
    std::vector<Value> args;
    const OpInfo* info = c->classInfo() ? c->classInfo()->op(op) : nullptr;
    // The fixed argument wins over the event's value. Without one, a slider event of 0.5 passes
    // 0.5 to an operation with one parameter, and an operation with none is called with no
    // arguments.
    if (hasArg) args.push_back(arg);
    else if (info && info->args.size() == 1) {
        if (eventValue.isNone()) {
            log::warn("binding " + describe() + " needs an argument and this event has no value; not called");
            return false;
        }
        args.push_back(eventValue);
    }
    std::string error;
    CallOutcome outcome = invokeOperation(*c, op, args, &error);
    // Failed is logged as an error, any other outcome but Done as a warning; both make invoke
    // return false.
    if (outcome == CallOutcome::Failed) log::error("binding " + describe() + ": " + error);
    else if (outcome != CallOutcome::Done) log::warn("binding " + describe() + ": " + error);
    return outcome == CallOutcome::Done;
}

void invokeAll(const std::vector<OpBinding>& bindings, const Value& eventValue) {
    for (const OpBinding& b : bindings) b.invoke(eventValue);
}

}  // namespace engine
