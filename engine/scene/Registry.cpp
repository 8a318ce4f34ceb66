#include "engine/scene/Registry.h"

#include <exception>

#include "engine/scene/Engine.h"

namespace engine {

std::string OpInfo::signature() const {
    std::string s = name + "(";
    for (size_t i = 0; i < args.size(); ++i) s += (i ? ", " : "") + std::string(toString(args[i]));
    return s + ")";
}

const FieldInfo* ClassInfo::field(std::string_view n) const {
    auto it = fields.find(n);
    return it == fields.end() ? nullptr : &it->second;
}
const StaticInfo* ClassInfo::staticField(std::string_view n) const {
    auto it = statics.find(n);
    return it == statics.end() ? nullptr : &it->second;
}
const OpInfo* ClassInfo::op(std::string_view n) const {
    auto it = ops.find(n);
    return it == ops.end() ? nullptr : &it->second;
}

Registry& Registry::global() {
    // Built on first use, because the static registrars in the components' .cpp files run in no
    // fixed order between files and may need it before any other static here exists.
    static Registry r;
    return r;
}

const ClassInfo* Registry::find(std::string_view className) const {
    // The maps compare with std::less<>, so a string_view is looked up without building a
    // std::string.
    auto it = classes_.find(className);
    return it == classes_.end() ? nullptr : it->second.get();
}

// A name already present gives back its existing entry. Entries sit behind unique_ptr, so the
// address stays valid as the map grows; ClassInfoOf<T>::info keeps such an address.
ClassInfo& Registry::add(std::string name) {
    auto& slot = classes_[name];
    if (!slot) {
        slot = std::make_unique<ClassInfo>();
        slot->name = std::move(name);
    }
    return *slot;
}

std::vector<std::string> Registry::classNames() const {
    std::vector<std::string> out;
    for (auto& [k, v] : classes_) out.push_back(k);
    return out;
}

const OpInfo* Registry::findOp(std::string_view className, std::string_view op, std::string* error) const {
    const ClassInfo* ci = find(className);
    if (!ci) {
        if (error) *error = "unknown class \"" + std::string(className) + "\"";
        return nullptr;
    }
    const OpInfo* oi = ci->op(op);
    if (!oi && error) *error = "class " + std::string(className) + " has no operation \"" + std::string(op) + "\"";
    return oi;
}

Component* firstInstanceOf(const Engine& engine, const ClassInfo* info) {
    // A null info means the class was never registered under its type, and the answer is then null
    // as well.
    return info ? engine.FirstInstance(info->name) : nullptr;
}

namespace {
// Bool and Int stand in for each other and an Int may widen to Float, but a Float is refused for
// an Int, so 2 fits a float argument and 2.5 does not fit an int one.
bool fits(ValueType want, const Value& v) {
    switch (want) {
        case ValueType::Bool: return v.type() == ValueType::Bool || v.type() == ValueType::Int;
        case ValueType::Int: return v.type() == ValueType::Int || v.type() == ValueType::Bool;
        case ValueType::Float: return v.type() == ValueType::Float || v.type() == ValueType::Int;
        case ValueType::String: return v.type() == ValueType::String;
        default: return false;
    }
}
}  // namespace

CallOutcome invokeOperation(Component& target, std::string_view op, std::span<const Value> args, std::string* error,
                            Value* result) {
    const ClassInfo* ci = target.classInfo();
    const OpInfo* oi = ci ? ci->op(op) : nullptr;
    if (!oi) {
        if (error) *error = std::string(target.className()) + " has no operation \"" + std::string(op) + "\"";
        return CallOutcome::UnknownOperation;
    }
    if (args.size() != oi->args.size()) {
        if (error)
            *error = std::string(target.className()) + "." + oi->signature() + " takes " +
                     std::to_string(oi->args.size()) + " argument(s), got " + std::to_string(args.size());
        return CallOutcome::BadArguments;
    }
    for (size_t i = 0; i < args.size(); ++i)
        if (!fits(oi->args[i], args[i])) {
            if (error)
                *error = std::string(target.className()) + "." + oi->signature() + ": argument " +
                         std::to_string(i + 1) + " is a " + toString(args[i].type());
            return CallOutcome::BadArguments;
        }
    try {
        Value r = oi->call(target, args);
        if (result) *result = std::move(r);
    } catch (const std::exception& e) {
        // The game's convention: a failure ends the operation at that point and the caller goes
        // on; but the caller is told, so a script or a native message does not count it done.
        if (error) *error = std::string(target.className()) + "." + std::string(op) + " failed: " + e.what();
        return CallOutcome::Failed;
    } catch (...) {
        if (error) *error = std::string(target.className()) + "." + std::string(op) + " failed";
        return CallOutcome::Failed;
    }
    return CallOutcome::Done;
}

bool callOperation(Component& target, std::string_view op, std::span<const Value> args, std::string* error,
                   Value* result) {
    return invokeOperation(target, op, args, error, result) == CallOutcome::Done;
}

}  // namespace engine
