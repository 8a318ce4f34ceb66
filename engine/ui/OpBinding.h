#pragma once
// A control's reaction by name: which registered operation an interface event calls, written
// in scene files so interface wiring is data, not code.
//
//   "Class.Op"                                       the op on the first live instance of Class
//   {"call": "Class.Op", "arg": 3}                   with a fixed argument (bool, int, float, string)
//   {"target": "Canvas/Path", "call": "Class.Op"}    on that object's component of Class
//
// Invariants: a binding that loaded names a registered class and operation, and its argument
// (or the event's value, when it has none) fits the operation: at most one argument. Invoking
// never throws; a missing instance or a destroyed target is logged and skipped.
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

class Component;

struct OpBinding {
    std::string className;
    std::string op;
    bool hasArg = false;
    Value arg;                    // the fixed argument, when hasArg
    std::string targetPath;       // empty: the first live instance of className
    Component* target = nullptr;  // resolved at load when targetPath is set

    // Calls the operation. `eventValue` (the control's new value) is passed when the operation
    // takes one argument and the binding has no fixed one. False when nothing was called.
    bool invoke(const Value& eventValue = Value()) const;
    std::string describe() const { return className + "." + op; }
};

// Calls each binding in order; one failing does not stop the rest.
void invokeAll(const std::vector<OpBinding>& bindings, const Value& eventValue = Value());

// Reads one binding from scene JSON and checks it against the registry; false with ctx.error.
bool readOpBinding(const nlohmann::json& j, OpBinding& out, FieldContext& ctx);

template <> struct FieldCodec<OpBinding> {
    static const char* typeName() { return "binding"; }
    static bool read(const nlohmann::json& j, OpBinding& out, FieldContext& ctx) { return readOpBinding(j, out, ctx); }
    static Value toValue(const OpBinding& b) { return Value(b.describe()); }
};

}  // namespace engine
