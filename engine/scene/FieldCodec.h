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

#include <nlohmann/json_fwd.hpp>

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
    std::string file;                                    // content file, for messages
    std::string jsonPath;                                // e.g. objects[2].components[0].fields.RemovePerSec
    std::string error;                                   // set by a reader that fails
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

// The readers of plain values are defined in FieldCodec.cpp, so a unit that registers fields
// needs only the JSON library's forward declarations.
template <> struct FieldCodec<bool> {
    static const char* typeName() { return "bool"; }
    static bool read(const nlohmann::json& j, bool& out, FieldContext& ctx);
    static Value toValue(bool v) { return Value(v); }
};

template <> struct FieldCodec<int> {
    static const char* typeName() { return "int"; }
    static bool read(const nlohmann::json& j, int& out, FieldContext& ctx);
    static Value toValue(int v) { return Value(v); }
};

template <> struct FieldCodec<float> {
    static const char* typeName() { return "float"; }
    static bool read(const nlohmann::json& j, float& out, FieldContext& ctx);
    static Value toValue(float v) { return Value(v); }
};

template <> struct FieldCodec<std::string> {
    static const char* typeName() { return "string"; }
    static bool read(const nlohmann::json& j, std::string& out, FieldContext& ctx);
    static Value toValue(const std::string& v) { return Value(v); }
};

template <> struct FieldCodec<Vec2> {
    static const char* typeName() { return "vec2"; }
    static bool read(const nlohmann::json& j, Vec2& out, FieldContext& ctx);
    static Value toValue(Vec2 v) { return Value(ValueList{v.x, v.y}); }
};

template <> struct FieldCodec<Vec3> {
    static const char* typeName() { return "vec3"; }
    static bool read(const nlohmann::json& j, Vec3& out, FieldContext& ctx);
    static Value toValue(Vec3 v) { return Value(ValueList{v.x, v.y, v.z}); }
};

template <> struct FieldCodec<Color> {
    static const char* typeName() { return "color"; }
    static bool read(const nlohmann::json& j, Color& out, FieldContext& ctx);
    static Value toValue(Color c) { return Value(ValueList{c.r, c.g, c.b, c.a}); }
};

template <> struct FieldCodec<GameObject*> {
    static const char* typeName() { return "object"; }
    static bool read(const nlohmann::json& j, GameObject*& out, FieldContext& ctx);
    static Value toValue(const GameObject* o) { return o ? Value(objectPathOf(o)) : Value(); }
};

// The shapes the templates below walk, without the JSON library's definitions: null, a string
// (false with ctx.error = notString otherwise), the elements of a list, the members of an
// object. Each callback returns false to stop with ctx.error set.
bool jsonIsNull(const nlohmann::json& j);
bool jsonString(const nlohmann::json& j, std::string& out, FieldContext& ctx, const char* notString);
bool jsonEachElement(const nlohmann::json& j, FieldContext& ctx, size_t& count,
                     const std::function<bool(size_t, const nlohmann::json&)>& fn);
bool jsonEachMember(const nlohmann::json& j, FieldContext& ctx,
                    const std::function<bool(const std::string&, const nlohmann::json&)>& fn);

// Calls fn on each component of o until it returns true; returns that component or null.
Component* findComponentOn(GameObject* o, const std::function<bool(Component*)>& fn);

template <typename T> struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static const char* typeName() { return "component"; }
    static bool read(const nlohmann::json& j, T*& out, FieldContext& ctx) {
        GameObject* o = nullptr;
        if (!FieldCodec<GameObject*>::read(j, o, ctx)) return false;
        if (!o) {
            out = nullptr;
            return true;
        }
        out = dynamic_cast<T*>(findComponentOn(o, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }));
        if (!out) {
            std::string written;
            jsonString(j, written, ctx, "");
            ctx.error = "object \"" + written + "\" has no component of the field's type";
            return false;
        }
        return true;
    }
    static Value toValue(const T* c) { return c ? Value(componentPathOf(c)) : Value(); }
};

template <typename T> struct FieldCodec<AssetRef<T>> {
    static const char* typeName() { return "asset"; }
    static bool read(const nlohmann::json& j, AssetRef<T>& out, FieldContext& ctx) {
        if (jsonIsNull(j)) {
            out = {};
            return true;
        }
        if (!jsonString(j, out.name, ctx, "expected an asset name")) return false;
        if (!AssetResolver<T>::resolve) {
            ctx.error = "no library for this asset type is loaded";
            return false;
        }
        out.asset = AssetResolver<T>::resolve(out.name);
        if (!out.asset) {
            ctx.error = "unknown asset \"" + out.name + "\"";
            return false;
        }
        return true;
    }
    static Value toValue(const AssetRef<T>& a) { return Value(a.name); }
};

template <> struct FieldCodec<ObjectTemplate> {
    static const char* typeName() { return "template"; }
    static bool read(const nlohmann::json& j, ObjectTemplate& out, FieldContext& ctx) {
        return readTemplate(j, out, ctx);
    }
    static Value toValue(const ObjectTemplate& t) { return Value(t.name); }
};

template <typename T> struct FieldCodec<std::vector<T>> {
    static const char* typeName() { return "list"; }
    static bool read(const nlohmann::json& j, std::vector<T>& out, FieldContext& ctx) {
        std::vector<T> result;
        size_t count = 0;
        std::string base = ctx.jsonPath;
        bool ok = jsonEachElement(j, ctx, count, [&](size_t i, const nlohmann::json& e) {
            if (i == 0) result.reserve(count);
            T item{};
            ctx.jsonPath = base + "[" + std::to_string(i) + "]";
            if (!FieldCodec<T>::read(e, item, ctx)) return false;
            result.push_back(std::move(item));
            return true;
        });
        if (!ok) return false;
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
        std::map<std::string, T> result;
        std::string base = ctx.jsonPath;
        bool ok = jsonEachMember(j, ctx, [&](const std::string& k, const nlohmann::json& v) {
            ctx.jsonPath = base + "." + k;
            return FieldCodec<T>::read(v, result[k], ctx);
        });
        if (!ok) return false;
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
