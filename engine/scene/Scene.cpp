/*
 * Owns the root objects of one scene and resolves slash-separated paths against them, handing each
 * root the rest of the path.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : roots_)
        if (r->name == first) {
            if (slash == std::string_view::npos) return r.get();
            // Root names may repeat: if "HUD/Coins" is not under the first "Canvas", the next root
            // of that name is tried.
            if (auto* found = r->Find(path.substr(slash + 1))) return found;
        }
    return nullptr;
}

GameObject* Scene::CreateObject(std::string name) {
    auto o = std::make_unique<GameObject>(std::move(name));
    o->scene_ = this;
    roots_.push_back(std::move(o));
    // Called after the root is in the list.
    GameObject::hierarchyChanged();
    return roots_.back().get();
}

std::shared_ptr<const nlohmann::json> Scene::templateDefinition(std::string_view name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second;
}

}  // namespace engine
