#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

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

// The key an included object carries after its part is read in: the part's file, for messages.
constexpr const char* kPartKey = "$part";
constexpr int kMaxIncludeDepth = 16;

bool readJsonFile(const std::filesystem::path& file, nlohmann::json& out, std::vector<std::string>& errors) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(file.string() + ": cannot be read");
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        out = nlohmann::json::parse(ss.str(), nullptr, true, true);
        return true;
    } catch (const std::exception& e) {
        errors.push_back(file.string() + ": " + e.what());
        return false;
    }
}

// A scene made of parts: an object { "include": "Main/Pet.part.json", ...overrides } takes its
// content from that file (one object, itself free to include others), and each other property
// it writes replaces the part's. Paths are relative to the including file's folder and stay
// inside the scenes folder; a file that includes itself, directly or not, is an error.
struct Includes {
    std::filesystem::path scenesDir;
    std::vector<std::string>& errors;
    std::vector<std::filesystem::path> chain;

    static bool escapes(const std::filesystem::path& rel) {
        if (rel.empty() || rel.is_absolute()) return true;
        for (const auto& part : rel)
            if (part == "..") return true;
        return false;
    }

    void expandObject(nlohmann::json& def, const std::filesystem::path& file, const std::string& path) {
        if (!def.is_object()) return;
        if (auto inc = def.find("include"); inc != def.end()) {
            if (!inc->is_string()) {
                errors.push_back(file.string() + ": " + path + ".include: expected the path of a scene part");
                def.erase("include");
            } else {
                const std::filesystem::path rel(inc->get<std::string>());
                const std::filesystem::path from = file.parent_path();
                const std::filesystem::path target = (from / rel).lexically_normal();
                const std::filesystem::path inScenes = target.lexically_relative(scenesDir);
                nlohmann::json part;
                if (escapes(rel) || escapes(inScenes)) {
                    errors.push_back(file.string() + ": " + path + ".include: \"" + rel.string() +
                                     "\" is not a file inside the scenes folder");
                    def.erase("include");
                } else if (std::find(chain.begin(), chain.end(), target) != chain.end() ||
                           chain.size() > kMaxIncludeDepth) {
                    errors.push_back(file.string() + ": " + path + ".include: \"" + rel.string() +
                                     "\" includes itself");
                    def.erase("include");
                } else if (!readJsonFile(target, part, errors)) {
                    def.erase("include");
                } else if (!part.is_object()) {
                    errors.push_back(target.string() + ": a scene part holds one object");
                    def.erase("include");
                } else {
                    chain.push_back(target);
                    expandObject(part, target, "");
                    chain.pop_back();
                    for (auto& [k, v] : def.items())
                        if (k != "include") part[k] = v;
                    part[kPartKey] = target.string();
                    def = std::move(part);
                    return;  // the part's children were expanded in its own file; overrides are this file's
                }
            }
        }
        if (auto ch = def.find("children"); ch != def.end() && ch->is_array())
            for (size_t i = 0; i < ch->size(); ++i)
                expandObject((*ch)[i], file, path + ".children[" + std::to_string(i) + "]");
    }

    void expandDocument(nlohmann::json& doc, const std::filesystem::path& file) {
        if (!doc.is_object()) return;
        chain.push_back(file.lexically_normal());
        if (auto objs = doc.find("objects"); objs != doc.end() && objs->is_array())
            for (size_t i = 0; i < objs->size(); ++i)
                expandObject((*objs)[i], file, "objects[" + std::to_string(i) + "]");
        if (auto t = doc.find("templates"); t != doc.end() && t->is_object())
            for (auto& [name, def] : t->items()) expandObject(def, file, "templates." + name);
        chain.pop_back();
    }
};

// The line (from 1) where the value at a JSON path ("objects[2].children[0].fields.x") starts
// in a file, comments allowed; 0 when the file or the path cannot be followed. Only errors ask,
// so the file is read again then.
class PathFinder {
public:
    explicit PathFinder(std::string text) : t_(std::move(text)) {}
    int lineOf(const std::string& path) {
        size_t i = 0;
        while (i < path.size()) {
            ws();
            if (path[i] == '.') {
                ++i;
                continue;
            }
            if (path[i] == '[') {
                const size_t close = path.find(']', i);
                if (close == std::string::npos) return 0;
                const int index = std::atoi(path.substr(i + 1, close - i - 1).c_str());
                i = close + 1;
                if (!element(index)) return 0;
                continue;
            }
            size_t end = path.find_first_of(".[", i);
            if (end == std::string::npos) end = path.size();
            if (!member(path.substr(i, end - i))) return 0;
            i = end;
        }
        ws();
        return 1 +
               static_cast<int>(std::count(t_.begin(), t_.begin() + static_cast<long>(std::min(p_, t_.size())), '\n'));
    }

private:
    void ws() {
        while (p_ < t_.size()) {
            if (std::isspace(static_cast<unsigned char>(t_[p_]))) ++p_;
            else if (t_.compare(p_, 2, "//") == 0) p_ = std::min(t_.size(), t_.find('\n', p_));
            else if (t_.compare(p_, 2, "/*") == 0) {
                const size_t e = t_.find("*/", p_ + 2);
                p_ = e == std::string::npos ? t_.size() : e + 2;
            } else break;
        }
    }
    bool string(std::string* out) {
        if (p_ >= t_.size() || t_[p_] != '"') return false;
        for (++p_; p_ < t_.size(); ++p_) {
            if (t_[p_] == '\\') {
                if (out && p_ + 1 < t_.size()) *out += t_[p_ + 1];
                ++p_;
            } else if (t_[p_] == '"') {
                ++p_;
                return true;
            } else if (out) {
                *out += t_[p_];
            }
        }
        return false;
    }
    bool skipValue() {
        ws();
        if (p_ >= t_.size()) return false;
        const char c = t_[p_];
        if (c == '"') return string(nullptr);
        if (c == '{' || c == '[') {
            int depth = 0;
            while (p_ < t_.size()) {
                ws();
                if (p_ >= t_.size()) return false;
                const char d = t_[p_];
                if (d == '"') {
                    if (!string(nullptr)) return false;
                    continue;
                }
                if (d == '{' || d == '[') ++depth;
                if (d == '}' || d == ']') --depth;
                ++p_;
                if (depth == 0) return true;
            }
            return false;
        }
        while (p_ < t_.size() && !std::strchr(",]} \t\r\n/", t_[p_])) ++p_;
        return true;
    }
    bool member(const std::string& key) {
        ws();
        if (p_ >= t_.size() || t_[p_] != '{') return false;
        ++p_;
        for (;;) {
            ws();
            std::string k;
            if (!string(&k)) return false;
            ws();
            if (p_ >= t_.size() || t_[p_] != ':') return false;
            ++p_;
            ws();
            if (k == key) return true;
            if (!skipValue()) return false;
            ws();
            if (p_ >= t_.size() || t_[p_] != ',') return false;
            ++p_;
        }
    }
    bool element(int index) {
        ws();
        if (p_ >= t_.size() || t_[p_] != '[') return false;
        ++p_;
        for (int n = 0;; ++n) {
            ws();
            if (n == index) return true;
            if (!skipValue()) return false;
            ws();
            if (p_ >= t_.size() || t_[p_] != ',') return false;
            ++p_;
        }
    }

    std::string t_;
    size_t p_ = 0;
};

int lineOfPath(const std::string& file, const std::string& path) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return 0;
    std::stringstream ss;
    ss << in.rdbuf();
    return PathFinder(ss.str()).lineOf(path);
}

}  // namespace

struct SceneLoader::Builder {
    Scene& scene;
    std::string file;
    std::vector<std::string>& errors;
    std::vector<PendingFields> pending;
    // Where each object built so far stands: its path by names, and the part file it came from
    // (the JSON path where that file's root object stands), so an error names the file, its
    // line and the objects by name.
    std::map<std::string, std::string> namesAt;
    std::map<std::string, std::string> partAt;

    void error(const std::string& path, const std::string& msg) {
        std::string where = file, inFile = path;
        size_t longest = 0;
        for (const auto& [prefix, part] : partAt)
            if (startsPath(path, prefix) && prefix.size() >= longest) {
                longest = prefix.size();
                where = part;
                inFile = path.substr(prefix.size());
                if (!inFile.empty() && inFile[0] == '.') inFile.erase(0, 1);
            }
        std::string names;
        size_t best = 0;
        for (const auto& [prefix, n] : namesAt)
            if (startsPath(path, prefix) && prefix.size() >= best) {
                best = prefix.size();
                names = n;
            }
        const int line = lineOfPath(where, inFile);
        errors.push_back(where + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " +
                         (names.empty() ? std::string() : names + ": ") + (inFile.empty() ? path : inFile) + ": " +
                         msg);
    }
    // "a.b[1]" starts "a.b[1].c" and "a.b[1][2]", not "a.b[10]".
    static bool startsPath(const std::string& path, const std::string& prefix) {
        if (path.compare(0, prefix.size(), prefix) != 0) return false;
        return path.size() == prefix.size() || path[prefix.size()] == '.' || path[prefix.size()] == '[';
    }

    template <class T> void read(const nlohmann::json& o, const char* key, T& out, const std::string& path) {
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

    GameObject* object(const nlohmann::json& def, GameObject* parent, const std::string& path) {
        if (!def.is_object()) {
            error(path, "expected an object");
            return nullptr;
        }
        static const char* known[] = {"name",  "tag",        "layer",    "active", "position", "rotation",
                                      "scale", "components", "children", "//",     kPartKey};
        for (auto& item : def.items()) {
            const std::string& k = item.key();
            if (std::find_if(std::begin(known), std::end(known), [&](const char* n) { return k == n; }) ==
                std::end(known))
                error(path + "." + k, "unknown object property");
        }
        // A property of the wrong type is reported and keeps its default: the object is still
        // built, so paths below it and references to it resolve.
        std::string name = "GameObject";
        if (auto part = def.find(kPartKey); part != def.end() && part->is_string())
            partAt[path] = part->get<std::string>();
        read(def, "name", name, path);
        namesAt[path] = parent ? parent->path() + "/" + name : name;
        auto o = std::make_unique<GameObject>(name);
        read(def, "tag", o->tag, path);
        read(def, "layer", o->layer, path);
        read(def, "active", o->active_, path);
        readVec3(def, "position", o->transform.position, path);
        readVec3(def, "rotation", o->transform.rotation, path);
        readVec3(def, "scale", o->transform.scale, path);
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
                FieldContext ctx;
                ctx.scene = &scene;
                ctx.self = p.object;
                ctx.file = file;
                ctx.jsonPath = fpath;
                if (!fi->set(*p.component, value, ctx))
                    error(ctx.jsonPath, ctx.error.empty() ? "bad value" : ctx.error);
            }
        }
        pending.clear();
    }
};

std::shared_ptr<const nlohmann::json> SceneLoader::parseFile(const std::filesystem::path& file,
                                                             std::vector<std::string>& errors) {
    auto doc = std::make_shared<nlohmann::json>();
    if (!readJsonFile(file, *doc, errors)) return nullptr;
    const size_t before = errors.size();
    Includes includes{file.parent_path().lexically_normal(), errors, {}};
    includes.expandDocument(*doc, file);
    if (errors.size() != before) return nullptr;
    return doc;
}

bool SceneLoader::build(Scene& scene, const nlohmann::json& doc, std::vector<std::string>& errors) {
    size_t before = errors.size();
    SceneLoader::Builder b{scene, scene.file, errors, {}, {}, {}};
    if (!doc.is_object()) {
        b.error("$", "a scene file holds an object");
        return false;
    }
    if (auto t = doc.find("templates"); t != doc.end() && t->is_object())
        for (auto& [name, def] : t->items()) scene.templates_[name] = std::make_shared<const nlohmann::json>(def);
    auto objs = doc.find("objects");
    if (objs == doc.end() || !objs->is_array()) {
        b.error("objects", "expected a list of objects");
        return false;
    }
    for (size_t i = 0; i < objs->size(); ++i) b.object((*objs)[i], nullptr, "objects[" + std::to_string(i) + "]");
    b.setFields();
    // Templates are checked too, by building each into a scratch root that is then dropped.
    for (auto& [name, def] : scene.templates_) {
        size_t mark = scene.roots_.size();
        b.object(*def, nullptr, "templates." + name);
        b.setFields();
        scene.roots_.resize(mark);
    }
    return errors.size() == before;
}

GameObject* SceneLoader::instantiate(Scene& scene, const nlohmann::json& def, GameObject* parent,
                                     const std::string& file, const std::string& jsonPath) {
    std::vector<std::string> errors;
    SceneLoader::Builder b{scene, file, errors, {}, {}, {}};
    GameObject* o = b.object(def, parent, jsonPath);
    b.setFields();
    for (auto& e : errors) log::error(e);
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
