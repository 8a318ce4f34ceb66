#include "engine/core/Value.h"

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {

bool Value::asBool(bool fallback) const {
    if (auto* b = std::get_if<bool>(&data)) return *b;
    if (auto* i = std::get_if<int>(&data)) return *i != 0;
    if (auto* f = std::get_if<float>(&data)) return *f != 0.f;
    return fallback;
}

int Value::asInt(int fallback) const {
    if (auto* i = std::get_if<int>(&data)) return *i;
    // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&data)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&data)) return *b ? 1 : 0;
    return fallback;
}

float Value::asFloat(float fallback) const {
    if (auto* f = std::get_if<float>(&data)) return *f;
    if (auto* i = std::get_if<int>(&data)) return static_cast<float>(*i);
    if (auto* b = std::get_if<bool>(&data)) return *b ? 1.f : 0.f;
    return fallback;
}

std::string Value::asString() const {
    if (auto* s = std::get_if<std::string>(&data)) return *s;
    // Gives compact JSON text, so None becomes "null" and true becomes "true". The replace handler
    // matters for strings inside lists: with the default one, invalid UTF-8 would make dump throw.
    return toJson().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::json Value::toJson() const {
    // type() casts the variant's index, so the order of ValueType must match the order of the
    // variant's alternatives.
    switch (type()) {
        case ValueType::None: return nullptr;
        case ValueType::Bool: return std::get<bool>(data);
        case ValueType::Int: return std::get<int>(data);
        case ValueType::Float: {
            // Print floats as the shortest decimal that reads back as the same float, so
            // 0.1f prints as 0.1 rather than 0.10000000149011612.
            float f = std::get<float>(data);
            // JSON has no notation for NaN or infinity, so both become null and read back as None.
            if (!std::isfinite(f)) return nullptr;
            std::ostringstream out;
            out.precision(9);
            // Nine significant digits are enough to tell any two floats apart, so the search ends
            // there. 0.1f already matches at six. A whole float such as 2.0f prints as "2", which
            // parses as an integer and so comes back from fromJson as Int.
            for (int p = 6; p <= 9; ++p) {
                std::ostringstream o;
                o.precision(p);
                o << f;
                if (std::stof(o.str()) == f) return nlohmann::json::parse(o.str());
            }
            out << f;
            return nlohmann::json::parse(out.str());
        }
        case ValueType::String: return std::get<std::string>(data);
        case ValueType::List: {
            auto arr = nlohmann::json::array();
            for (const auto& v : std::get<ValueList>(data)) arr.push_back(v.toJson());
            return arr;
        }
    }
    return nullptr;
}

Value Value::fromJson(const nlohmann::json& j) {
    if (j.is_boolean()) return Value(j.get<bool>());
    // Must precede the is_number test, which is also true for integers and would turn them into
    // floats.
    if (j.is_number_integer()) return Value(j.get<int>());
    if (j.is_number()) return Value(j.get<float>());
    if (j.is_string()) return Value(j.get<std::string>());
    if (j.is_array()) {
        ValueList list;
        for (const auto& e : j) list.push_back(fromJson(e));
        return Value(std::move(list));
    }
    // Null and JSON objects end here as None.
    return {};
}

const char* toString(ValueType t) {
    switch (t) {
        case ValueType::None: return "none";
        case ValueType::Bool: return "bool";
        case ValueType::Int: return "int";
        case ValueType::Float: return "float";
        case ValueType::String: return "string";
        case ValueType::List: return "list";
    }
    return "?";
}

}  // namespace engine
