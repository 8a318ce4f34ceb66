/*
 * Turns scene JSON into objects in two passes: the first creates the whole tree of objects and
 * components, the second sets component fields, so a field can refer to an object that appears
 * later in the file. Problems are collected with their JSON path and the work goes on, so one run
 * reports as many as it can. build, instantiate and validate share the same Builder; only
 * instantiate activates what it made, while for a scene file SceneManager does that after build
 * succeeds.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Field values waiting for the second pass. The fields pointer leads into the parsed JSON, so that
// document must stay alive and unchanged until setFields has run.
struct PendingFields {
    Component* component;
    GameObject* object;
    const nlohmann::json* fields;
    std::string jsonPath;
};

}  // namespace

// The state of one build. The scene and the error list belong to the caller; object() fills
// pending and setFields() empties it, so each batch of object() calls must be followed by
// setFields().
struct SceneLoader::Builder {
    Scene& scene;
    std::string file;
    std::vector<std::string>& errors;
    std::vector<PendingFields> pending;

    void error(const std::string& path, const std::string& msg) { errors.push_back(file + ": " + path + ": " + msg); }

    template <class T>
    void read(const nlohmann::json& o, const char* key, T& out, const std::string& path) {
        std::string why;
        if (!jsonread::read(o, key, out, why)) error(path + "." + key, why);
    }

    bool readVec3(const nlohmann::json& o, const char* key, Vec3& out, const std::string& path) {
        auto it = o.find(key);
        // An absent key is no error and leaves the default in place.
        if (it == o.end()) return true;
        auto finite = [](const nlohmann::json& v) {
            // Compared as a double before narrowing: 1e39 is a valid double but exceeds the
            // largest float, about 3.4e38, and is refused here instead of becoming infinity.
            return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
        };
        if (!it->is_array() || it->size() != 3 || !finite((*it)[0]) || !finite((*it)[1]) || !finite((*it)[2])) {
            error(path + "." + key, "expected [x, y, z] of finite numbers");
            return false;
        }
        // Assigned only after all three numbers passed, so a bad entry never leaves a half-changed
        // vector.
        out = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
        return true;
    }

    // Builds one object with its components and, by recursion, its children. Returns null only
    // when the definition is not a JSON object; for other problems the object is returned and the
    // errors are in the list.
    GameObject* object(const nlohmann::json& def, GameObject* parent, const std::string& path) {
        if (!def.is_object()) {
            error(path, "expected an object");
            return nullptr;
        }
        // A property read below must be listed here too, or files using it are reported as wrong.
        // The "//" key lets a file carry a comment entry.
        static const char* known[] = {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children", "//"};
        for (auto& item : def.items()) {
            const std::string& k = item.key();
            if (std::find_if(std::begin(known), std::end(known), [&](const char* n) { return k == n; }) == std::end(known))
                error(path + "." + k, "unknown object property");
        }
        // A property of the wrong type is reported and keeps its default: the object is still
        // built, so paths below it and references to it resolve.
        std::string name = "GameObject";
        read(def, "name", name, path);
        auto o = std::make_unique<GameObject>(name);
        read(def, "tag", o->tag, path);
        read(def, "layer", o->layer, path);
        read(def, "active", o->active_, path);
        readVec3(def, "position", o->transform.position, path);
        readVec3(def, "rotation", o->transform.rotation, path);
        readVec3(def, "scale", o->transform.scale, path);
        // Kept because o gives up ownership to the parent or the scene just below.
        GameObject* raw = o.get();
        raw->scene_ = &scene;
        raw->parent_ = parent;
        if (parent) parent->children_.push_back(std::move(o));
        else scene.roots_.push_back(std::move(o));
        GameObject::hierarchyChanged();

        if (auto it = def.find("components"); it != def.end()) {
            if (!it->is_array()) error(path + ".components", "expected a list");
            else
                for (size_t i = 0; i < it->size(); ++i) {
                    const auto& cdef = (*it)[i];
                    std::string cpath = path + ".components[" + std::to_string(i) + "]";
                    if (!cdef.is_object() || !cdef.contains("type") || !cdef["type"].is_string()) {
                        error(cpath, "expected { \"type\": \"ClassName\", ... }");
                        // Only this component is skipped; the object and its remaining components
                        // are still built.
                        continue;
                    }
                    std::string type = cdef["type"];
                    const ClassInfo* info = Registry::global().find(type);
                    if (!info) {
                        error(cpath + ".type", "unknown component \"" + type + "\"");
                        continue;
                    }
                    Component* c = raw->attach(info->create(), info);
                    read(cdef, "enabled", c->enabled_, cpath);
                    if (auto f = cdef.find("fields"); f != cdef.end()) {
                        // Queued, not set: a path such as "Meters/Happiness" may name an object
                        // that has not been created yet.
                        if (!f->is_object()) error(cpath + ".fields", "expected an object");
                        else pending.push_back({c, raw, &*f, cpath + ".fields"});
                    }
                }
        }
        if (auto it = def.find("children"); it != def.end()) {
            if (!it->is_array()) error(path + ".children", "expected a list");
            else
                for (size_t i = 0; i < it->size(); ++i)
                    object((*it)[i], raw, path + ".children[" + std::to_string(i) + "]");
        }
        return raw;
    }

    void setFields() {
        for (auto& p : pending) {
            const ClassInfo* info = p.component->classInfo();
            for (auto& [name, value] : p.fields->items()) {
                if (name == "//") continue;  // a comment entry
                const FieldInfo* fi = info->field(name);
                std::string fpath = p.jsonPath + "." + name;
                if (!fi) {
                    error(fpath, "class " + info->name + " has no field \"" + name + "\"");
                    continue;
                }
                // A fresh context for each field, so an error text left by one value cannot show
                // up under the next.
                FieldContext ctx;
                ctx.scene = &scene;
                ctx.self = p.object;
                ctx.file = file;
                ctx.jsonPath = fpath;
                // The path is taken back from the context because the setter receives it by
                // reference and can make it more precise.
                if (!fi->set(*p.component, value, ctx)) error(ctx.jsonPath, ctx.error.empty() ? "bad value" : ctx.error);
            }
        }
        // build() calls this again for each template; entries left over would point at components
        // of objects already dropped.
        pending.clear();
    }
};

std::shared_ptr<const nlohmann::json> SceneLoader::parseFile(const std::filesystem::path& file, std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return nullptr;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        // The last two arguments ask the parser to throw on bad input, which the catch below turns
        // into an error line, and to accept comments.
        return std::make_shared<const nlohmann::json>(nlohmann::json::parse(ss.str(), nullptr, true, true));
    } catch (const std::exception& e) {
        errors.push_back(file.string() + ": " + e.what());
        return nullptr;
    }
}

bool SceneLoader::build(Scene& scene, const nlohmann::json& doc, std::vector<std::string>& errors) {
    // Success means no new errors, so a list that already held 2 entries and still holds 2 gives
    // true.
    size_t before = errors.size();
    SceneLoader::Builder b{scene, scene.file, errors, {}};
    if (!doc.is_object()) {
        b.error("$", "a scene file holds an object");
        return false;
    }
    // Each definition is copied into its own shared pointer, so templates outlive the parsed
    // document.
    if (auto t = doc.find("templates"); t != doc.end() && t->is_object())
        for (auto& [name, def] : t->items()) scene.templates_[name] = std::make_shared<const nlohmann::json>(def);
    auto objs = doc.find("objects");
    if (objs == doc.end() || !objs->is_array()) {
        b.error("objects", "expected a list of objects");
        return false;
    }
    for (size_t i = 0; i < objs->size(); ++i) b.object((*objs)[i], nullptr, "objects[" + std::to_string(i) + "]");
    // Runs once all root objects exist, never inside the loop above.
    b.setFields();
    // Templates are checked too, by building each into a scratch root that is then dropped.
    for (auto& [name, def] : scene.templates_) {
        // With 3 roots the mark is 3, the template becomes the fourth, and the resize drops just
        // that one. No callbacks have run on it.
        size_t mark = scene.roots_.size();
        b.object(*def, nullptr, "templates." + name);
        b.setFields();
        scene.roots_.resize(mark);
    }
    return errors.size() == before;
}

// Unlike build, errors here are logged and do not discard the object: it is returned with whatever
// could be set.
GameObject* SceneLoader::instantiate(Scene& scene, const nlohmann::json& def, GameObject* parent, const std::string& file,
                                     const std::string& jsonPath) {
    std::vector<std::string> errors;
    SceneLoader::Builder b{scene, file, errors, {}};
    GameObject* o = b.object(def, parent, jsonPath);
    b.setFields();
    for (auto& e : errors) log::error(e);
    // Fields are set before activation, so callbacks see them. In a scene not yet loaded the
    // object stays inactive here; SceneManager::loadNow activates the roots once the scene is
    // marked loaded.
    if (o && scene.isLoaded()) Engine::current().activateSubtree(o);
    return o;
}

std::vector<std::string> SceneLoader::validate(const std::filesystem::path& file) {
    std::vector<std::string> errors;
    auto doc = parseFile(file, errors);
    if (!doc) return errors;
    // Two stems strip both extensions: "Main.scene.json" becomes "Main.scene", then "Main". The
    // scene is never activated and goes away on return.
    Scene scratch(Engine::current(), file.stem().stem().string(), -1);
    scratch.file = file.string();
    // The return value is not needed, as the error list is the answer.
    build(scratch, *doc, errors);
    return errors;
}

}  // namespace engine
