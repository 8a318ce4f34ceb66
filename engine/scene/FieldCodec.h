#pragma once
// How each field type reads from a scene file and reads back as a Value.
//
//   scalars      true, 3, 0.5, "text"
//   Vec2/Vec3    [x, y] / [x, y, z]
//   Color        "#RRGGBB", "#RRGGBBAA" or [r, g, b, a] with channels 0–1
//   GameObject*  an object path: "Canvas/HUD/Coins" from the scene root, "./Child" from this
//                object, "../Sibling" from its parent, "Scene:Path" in another loaded scene;
//                null for none
//   T*           (a component type) the path of the object; its first component of type T
//   AssetRef<T>  the asset's name in its library
//   ObjectTemplate  the name of a template in the scene file's "templates"
//   std::vector<X>  a JSON array of X
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace engine {

class GameObject;
class Component;
class Scene;

// What a field reader needs: where it is (for error messages) and how to resolve references.
struct FieldContext {
    Scene* scene = nullptr;
    GameObject* self = nullptr;
    std::string file;      // content file, for messages
    std::string jsonPath;  // e.g. objects[2].components[0].fields.RemovePerSec
    std::string error;     // set by a reader that fails
    GameObject* resolveObject(const std::string& path);  // null + error when not found
};

// Assets referenced by name; each asset type's library installs its resolver at start-up.
template <typename T> struct AssetResolver {
    static inline std::function<std::shared_ptr<const T>(const std::string&)> resolve;
};

template <typename T> struct AssetRef {
    std::string name;
    std::shared_ptr<const T> asset;
    const T* get() const { return asset.get(); }
    explicit operator bool() const { return static_cast<bool>(asset); }
};

// A template of objects in a scene file, copied by code with Instantiate.
struct ObjectTemplate {
    std::string name;
    std::shared_ptr<const nlohmann::json> definition;  // the object's JSON
    Scene* scene = nullptr;                            // whose file defines it
    explicit operator bool() const { return static_cast<bool>(definition); }
};
bool readTemplate(const nlohmann::json& j, ObjectTemplate& out, FieldContext& ctx);

bool parseColor(const nlohmann::json& j, Color& out);
std::string objectPathOf(const GameObject* o);
std::string componentPathOf(const Component* c);

template <typename T, typename = void> struct FieldCodec;

template <> struct FieldCodec<bool> {
    static const char* typeName() { return "bool"; }
    static bool read(const nlohmann::json& j, bool& out, FieldContext& ctx) {
        if (j.is_boolean()) { out = j.get<bool>(); return true; }
        if (j.is_number_integer()) { out = j.get<int>() != 0; return true; }
        ctx.error = "expected a bool";
        return false;
    }
    static Value toValue(bool v) { return Value(v); }
};

template <> struct FieldCodec<int> {
    static const char* typeName() { return "int"; }
    static bool read(const nlohmann::json& j, int& out, FieldContext& ctx) {
        if (j.is_number_integer()) { out = j.get<int>(); return true; }
        ctx.error = "expected an integer";
        return false;
    }
    static Value toValue(int v) { return Value(v); }
};

template <> struct FieldCodec<float> {
    static const char* typeName() { return "float"; }
    static bool read(const nlohmann::json& j, float& out, FieldContext& ctx) {
        if (j.is_number()) { out = j.get<float>(); return true; }
        ctx.error = "expected a number";
        return false;
    }
    static Value toValue(float v) { return Value(v); }
};

template <> struct FieldCodec<std::string> {
    static const char* typeName() { return "string"; }
    static bool read(const nlohmann::json& j, std::string& out, FieldContext& ctx) {
        if (j.is_string()) { out = j.get<std::string>(); return true; }
        ctx.error = "expected a string";
        return false;
    }
    static Value toValue(const std::string& v) { return Value(v); }
};

template <> struct FieldCodec<Vec2> {
    static const char* typeName() { return "vec2"; }
    static bool read(const nlohmann::json& j, Vec2& out, FieldContext& ctx) {
        if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
            out = {j[0].get<float>(), j[1].get<float>()};
            return true;
        }
        ctx.error = "expected [x, y]";
        return false;
    }
    static Value toValue(Vec2 v) { return Value(ValueList{v.x, v.y}); }
};

template <> struct FieldCodec<Vec3> {
    static const char* typeName() { return "vec3"; }
    static bool read(const nlohmann::json& j, Vec3& out, FieldContext& ctx) {
        if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number()) {
            out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
            return true;
        }
        ctx.error = "expected [x, y, z]";
        return false;
    }
    static Value toValue(Vec3 v) { return Value(ValueList{v.x, v.y, v.z}); }
};

template <> struct FieldCodec<Color> {
    static const char* typeName() { return "color"; }
    static bool read(const nlohmann::json& j, Color& out, FieldContext& ctx) {
        if (parseColor(j, out)) return true;
        ctx.error = "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
        return false;
    }
    static Value toValue(Color c) { return Value(ValueList{c.r, c.g, c.b, c.a}); }
};

template <> struct FieldCodec<GameObject*> {
    static const char* typeName() { return "object"; }
    static bool read(const nlohmann::json& j, GameObject*& out, FieldContext& ctx) {
        if (j.is_null()) { out = nullptr; return true; }
        if (!j.is_string()) { ctx.error = "expected an object path"; return false; }
        out = ctx.resolveObject(j.get<std::string>());
        return out != nullptr;
    }
    static Value toValue(const GameObject* o) { return o ? Value(objectPathOf(o)) : Value(); }
};

// Calls fn on each component of o until it returns true; returns that component or null.
Component* findComponentOn(GameObject* o, const std::function<bool(Component*)>& fn);

template <typename T> struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static const char* typeName() { return "component"; }
    static bool read(const nlohmann::json& j, T*& out, FieldContext& ctx) {
        GameObject* o = nullptr;
        if (!FieldCodec<GameObject*>::read(j, o, ctx)) return false;
        if (!o) { out = nullptr; return true; }
        out = dynamic_cast<T*>(findComponentOn(o, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
        if (!out) {
            ctx.error = "object \"" + j.get<std::string>() + "\" has no component of the field's type";
            return false;
        }
        return true;
    }
    static Value toValue(const T* c) { return c ? Value(componentPathOf(c)) : Value(); }
};

template <typename T> struct FieldCodec<AssetRef<T>> {
    static const char* typeName() { return "asset"; }
    static bool read(const nlohmann::json& j, AssetRef<T>& out, FieldContext& ctx) {
        if (j.is_null()) { out = {}; return true; }
        if (!j.is_string()) { ctx.error = "expected an asset name"; return false; }
        out.name = j.get<std::string>();
        if (!AssetResolver<T>::resolve) { ctx.error = "no library for this asset type is loaded"; return false; }
        out.asset = AssetResolver<T>::resolve(out.name);
        if (!out.asset) { ctx.error = "unknown asset \"" + out.name + "\""; return false; }
        return true;
    }
    static Value toValue(const AssetRef<T>& a) { return Value(a.name); }
};

template <> struct FieldCodec<ObjectTemplate> {
    static const char* typeName() { return "template"; }
    static bool read(const nlohmann::json& j, ObjectTemplate& out, FieldContext& ctx) { return readTemplate(j, out, ctx); }
    static Value toValue(const ObjectTemplate& t) { return Value(t.name); }
};

template <typename T> struct FieldCodec<std::vector<T>> {
    static const char* typeName() { return "list"; }
    static bool read(const nlohmann::json& j, std::vector<T>& out, FieldContext& ctx) {
        if (!j.is_array()) { ctx.error = "expected a list"; return false; }
        std::vector<T> result;
        result.reserve(j.size());
        std::string base = ctx.jsonPath;
        for (size_t i = 0; i < j.size(); ++i) {
            T item{};
            ctx.jsonPath = base + "[" + std::to_string(i) + "]";
            if (!FieldCodec<T>::read(j[i], item, ctx)) return false;
            result.push_back(std::move(item));
        }
        ctx.jsonPath = base;
        out = std::move(result);
        return true;
    }
    static Value toValue(const std::vector<T>& v) {
        ValueList list;
        for (const auto& e : v) list.push_back(FieldCodec<T>::toValue(e));
        return Value(std::move(list));
    }
};

template <typename T> struct FieldCodec<std::map<std::string, T>> {
    static const char* typeName() { return "map"; }
    static bool read(const nlohmann::json& j, std::map<std::string, T>& out, FieldContext& ctx) {
        if (!j.is_object()) { ctx.error = "expected an object of named values"; return false; }
        std::map<std::string, T> result;
        std::string base = ctx.jsonPath;
        for (auto& [k, v] : j.items()) {
            ctx.jsonPath = base + "." + k;
            if (!FieldCodec<T>::read(v, result[k], ctx)) return false;
        }
        ctx.jsonPath = base;
        out = std::move(result);
        return true;
    }
    static Value toValue(const std::map<std::string, T>& m) {
        ValueList list;
        for (const auto& [k, v] : m) list.push_back(Value(k));
        return Value(std::move(list));
    }
};

}  // namespace engine
