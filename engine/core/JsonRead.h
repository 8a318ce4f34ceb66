#pragma once
// Typed reads of the optional members of content objects. nlohmann's own value() and get<>()
// throw on a member of the wrong type, and an exception that leaves a loader names neither
// the file nor the key; these never throw. A missing member gives the default; a member of
// the wrong type gives the default too and sets `error` to a sentence naming the key and the
// type it must have, for the loader to report with its file and object path.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine::jsonread {

namespace detail {
inline const nlohmann::json* find(const nlohmann::json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    const auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}
inline bool wrong(std::string_view key, const nlohmann::json& v, const char* want, std::string& error) {
    error = "\"" + std::string(key) + "\" must be " + want + ", not " + v.type_name();
    return false;
}
}  // namespace detail

inline bool read(const nlohmann::json& obj, std::string_view key, bool& out, std::string& error) {
    const nlohmann::json* v = detail::find(obj, key);
    if (!v) return true;
    if (!v->is_boolean()) return detail::wrong(key, *v, "true or false", error);
    out = v->get<bool>();
    return true;
}

inline bool read(const nlohmann::json& obj, std::string_view key, int& out, std::string& error) {
    const nlohmann::json* v = detail::find(obj, key);
    if (!v) return true;
    if (!v->is_number_integer()) return detail::wrong(key, *v, "a whole number", error);
    const int64_t i =
        v->is_number_unsigned() && v->get<uint64_t>() > uint64_t(INT64_MAX) ? INT64_MAX : v->get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
        error = "\"" + std::string(key) + "\" is out of range";
        return false;
    }
    out = static_cast<int>(i);
    return true;
}

inline bool read(const nlohmann::json& obj, std::string_view key, float& out, std::string& error) {
    const nlohmann::json* v = detail::find(obj, key);
    if (!v) return true;
    if (!v->is_number()) return detail::wrong(key, *v, "a number", error);
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        error = "\"" + std::string(key) + "\" is out of range";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

inline bool read(const nlohmann::json& obj, std::string_view key, std::string& out, std::string& error) {
    const nlohmann::json* v = detail::find(obj, key);
    if (!v) return true;
    if (!v->is_string()) return detail::wrong(key, *v, "a string", error);
    out = v->get<std::string>();
    return true;
}

}  // namespace engine::jsonread
