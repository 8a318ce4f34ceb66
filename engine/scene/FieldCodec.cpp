#include "engine/scene/FieldCodec.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

// Relative forms are tested first, so "./A:B" starts at self despite its colon. A form that needs
// a null self or scene finds nothing and sets the error.
GameObject* FieldContext::resolveObject(const std::string& path) {
    GameObject* found = nullptr;
    if (path.rfind("./", 0) == 0 || path == ".") found = self ? self->Find(path) : nullptr;
    else if (path.rfind("../", 0) == 0) found = self ? self->Find(path) : nullptr;
    else if (path.find(':') != std::string::npos) found = Engine::current().FindObject(path);
    else if (scene) found = scene->Find(path);
    if (!found) error = "no object at path \"" + path + "\"";
    return found;
}

bool parseColor(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        for (size_t i = 1; i < s.size(); ++i)
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        // "#FF8000" gives 255/255 = 1, 128/255 = about 0.502 and 0, with alpha 1 because there is
        // no fourth pair.
        auto hex = [&](size_t at) { return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.f; };
        out = {hex(1), hex(3), hex(5), s.size() == 9 ? hex(7) : 1.f};
        return true;
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (auto& v : j)
            if (!v.is_number()) return false;
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
        return true;
    }
    return false;
}

bool FieldCodec<bool>::read(const nlohmann::json& j, bool& out, FieldContext& ctx) {
    if (j.is_boolean()) {
        out = j.get<bool>();
        return true;
    }
    if (j.is_number_integer()) {
        out = j.get<int>() != 0;
        return true;
    }
    ctx.error = "expected a bool";
    return false;
}

bool FieldCodec<int>::read(const nlohmann::json& j, int& out, FieldContext& ctx) {
    if (j.is_number_integer()) {
        out = j.get<int>();
        return true;
    }
    ctx.error = "expected an integer";
    return false;
}

bool FieldCodec<float>::read(const nlohmann::json& j, float& out, FieldContext& ctx) {
    if (j.is_number()) {
        out = j.get<float>();
        return true;
    }
    ctx.error = "expected a number";
    return false;
}

bool FieldCodec<std::string>::read(const nlohmann::json& j, std::string& out, FieldContext& ctx) {
    if (j.is_string()) {
        out = j.get<std::string>();
        return true;
    }
    ctx.error = "expected a string";
    return false;
}

bool FieldCodec<Vec2>::read(const nlohmann::json& j, Vec2& out, FieldContext& ctx) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = {j[0].get<float>(), j[1].get<float>()};
        return true;
    }
    ctx.error = "expected [x, y]";
    return false;
}

bool FieldCodec<Vec3>::read(const nlohmann::json& j, Vec3& out, FieldContext& ctx) {
    if (j.is_array() && j.size() == 3 && j[0].is_number() && j[1].is_number() && j[2].is_number()) {
        out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
        return true;
    }
    ctx.error = "expected [x, y, z]";
    return false;
}

bool FieldCodec<Color>::read(const nlohmann::json& j, Color& out, FieldContext& ctx) {
    if (parseColor(j, out)) return true;
    ctx.error = "expected a colour \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
    return false;
}

bool FieldCodec<GameObject*>::read(const nlohmann::json& j, GameObject*& out, FieldContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string()) {
        ctx.error = "expected an object path";
        return false;
    }
    out = ctx.resolveObject(j.get<std::string>());
    return out != nullptr;
}

bool jsonIsNull(const nlohmann::json& j) { return j.is_null(); }

bool jsonString(const nlohmann::json& j, std::string& out, FieldContext& ctx, const char* notString) {
    if (!j.is_string()) {
        ctx.error = notString;
        return false;
    }
    out = j.get<std::string>();
    return true;
}

bool jsonEachElement(const nlohmann::json& j, FieldContext& ctx, size_t& count,
                     const std::function<bool(size_t, const nlohmann::json&)>& fn) {
    if (!j.is_array()) {
        ctx.error = "expected a list";
        return false;
    }
    count = j.size();
    for (size_t i = 0; i < j.size(); ++i)
        if (!fn(i, j[i])) return false;
    return true;
}

bool jsonEachMember(const nlohmann::json& j, FieldContext& ctx,
                    const std::function<bool(const std::string&, const nlohmann::json&)>& fn) {
    if (!j.is_object()) {
        ctx.error = "expected an object of named values";
        return false;
    }
    for (auto& [k, v] : j.items())
        if (!fn(k, v)) return false;
    return true;
}

std::string objectPathOf(const GameObject* o) { return o ? o->path() : std::string(); }
std::string componentPathOf(const Component* c) {
    return c && c->gameObject() ? c->gameObject()->path() : std::string();
}

// The object must not be null. Components waiting to be destroyed are skipped, so a reference
// never binds to one.
Component* findComponentOn(GameObject* o, const std::function<bool(Component*)>& fn) {
    for (auto& c : o->components())
        if (!c->pendingDestroy() && fn(c.get())) return c.get();
    return nullptr;
}

bool readTemplate(const nlohmann::json& j, ObjectTemplate& out, FieldContext& ctx) {
    if (j.is_null()) {
        out = {};
        return true;
    }
    if (!j.is_string() || !ctx.scene) {
        ctx.error = "expected the name of a template";
        return false;
    }
    out.name = j.get<std::string>();
    out.definition = ctx.scene->templateDefinition(out.name);
    out.scene = ctx.scene;
    // On this failure the name stays filled in, but the null definition makes the template test
    // false.
    if (!out.definition) {
        ctx.error = "no template \"" + out.name + "\" in this scene file";
        return false;
    }
    return true;
}

}  // namespace engine
