#pragma once
// A loosely typed value: what operations called by name take as arguments and what the
// automation runner reads from fields, statics and the store.
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

enum class ValueType { None, Bool, Int, Float, String, List };

struct Value;
using ValueList = std::vector<Value>;

struct Value {
    std::variant<std::monostate, bool, int, float, std::string, ValueList> data;

    Value() = default;
    Value(bool v) : data(v) {}
    Value(int v) : data(v) {}
    Value(float v) : data(v) {}
    Value(double v) : data(static_cast<float>(v)) {}
    Value(const char* v) : data(std::string(v)) {}
    Value(std::string v) : data(std::move(v)) {}
    Value(ValueList v) : data(std::move(v)) {}

    ValueType type() const { return static_cast<ValueType>(data.index()); }
    bool isNone() const { return data.index() == 0; }

    // Conversions used when an argument is passed to a typed operation. Numbers convert among
    // themselves; anything else yields the fallback.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0.f) const;
    std::string asString() const;  // also formats numbers
    const ValueList* asList() const { return std::get_if<ValueList>(&data); }

    nlohmann::json toJson() const;
    static Value fromJson(const nlohmann::json& j);
    bool operator==(const Value&) const = default;
};

const char* toString(ValueType t);

}  // namespace engine
