#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() { hierarchyChanged(); }

// Asks the parent through its own cache, so siblings share one walk up the tree. A root follows
// its scene's loaded flag, and a root without a scene counts as loaded.
bool GameObject::computeActiveChain() const {
    activeChain_ = active_ && (parent_ ? parent_->activeChain() : scene_ == nullptr || scene_->isLoaded());
    activeChainVersion_ = hierarchyVersion_;
    return activeChain_;
}

void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    bool wasLive = activeInHierarchy();
    active_ = active;
    // The version must move before the next query, or activeInHierarchy would return the flag
    // cached for wasLive.
    hierarchyChanged();
    bool isLive = activeInHierarchy();
    if (!scene_ || !Engine::hasCurrent()) return;
    // Under an inactive parent both values are false, so only the object's own flag changes and
    // the engine is not called.
    if (!wasLive && isLive) Engine::current().activateSubtree(this);
    else if (wasLive && !isLive) Engine::current().deactivateSubtree(this);
}

GameObject* GameObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            if (!cur) return nullptr;
            continue;
        }
        const GameObject* next = nullptr;
        for (auto& c : cur->children_)
            if (c->name == part) {
                next = c.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

std::string GameObject::localPath() const {
    std::string p = name;
    for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

std::string GameObject::path() const { return (scene_ ? scene_->name() + ":" : std::string()) + localPath(); }

void GameObject::setSceneRecursive(Scene* s) {
    hierarchyChanged();
    scene_ = s;
    for (auto& c : children_) c->setSceneRecursive(s);
}

int GameObject::GetSiblingIndex() const {
    auto* list = siblingList();
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = siblingList();
    if (!list || list->empty()) return;
    int from = GetSiblingIndex();
    // With three siblings, index 10 becomes 2 and -1 becomes 0.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto self = std::move((*list)[from]);
    list->erase(list->begin() + from);
    // The target index counts after the removal: moving A to 2 in A, B, C, D leaves B, C, D, then
    // gives B, C, A, D.
    list->insert(list->begin() + to, std::move(self));
    hierarchyChanged();  // the order callbacks and drawing follow
}

// The local transform is left alone, so the world position follows the new parent.
void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parent_) return;
    // The walk starts at the new parent itself, so making an object its own parent is refused too.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            log::error("SetParent: ", path(), " cannot become a child of its own descendant");
            return;
        }
    bool wasLive = activeInHierarchy();
    std::unique_ptr<GameObject> self;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == this) {
                // Taking ownership first keeps erase from deleting the object.
                self = std::move(*it);
                v.erase(it);
                return;
            }
    };
    if (parent_) take(parent_->children_);
    else if (scene_) take(scene_->roots_);
    if (!self) return;
    parent_ = newParent;
    hierarchyChanged();
    // The object joins as the last sibling. With no new parent it keeps its scene and goes to that
    // scene's roots.
    if (newParent) {
        setSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(self));
    } else if (scene_) {
        scene_->roots_.push_back(std::move(self));
    }
    bool isLive = activeInHierarchy();
    if (Engine::hasCurrent()) {
        if (!wasLive && isLive) Engine::current().activateSubtree(this);
        else if (wasLive && !isLive) Engine::current().deactivateSubtree(this);
    }
}

// The reference points at the cached member, so a later call after a transform change overwrites
// what it shows.
const Affine2& GameObject::localMatrix() const {
    // Bit for bit: cheaper than comparing float by float, and a transform that compares equal
    // but not bitwise (-0 for 0) only makes the matrix again.
    static_assert(sizeof(Transform) == 9 * sizeof(float), "Transform is compared as its bytes");
    if (std::memcmp(&transform, &matrixOf_, sizeof(Transform)) != 0) {
        matrixOf_ = transform;
        localMatrix_ = toAffine(transform);
    }
    return localMatrix_;
}

Matrix2D GameObject::localToWorld() const {
    Matrix2D m = localMatrix();
    // Each ancestor multiplies from the left, so a point passes through this object's matrix first
    // and the root's last.
    for (const GameObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

// Takes the point back through the parent's matrix: if that only shifts by (10, 0), world (13, 5)
// is stored as (3, 5). The z position is kept.
void GameObject::setWorldPosition(Vec2 p) {
    Vec2 local = p;
    if (parent_) local = parent_->localToWorld().inverse().apply(p);
    transform.position.x = local.x;
    transform.position.y = local.y;
}

// Compares the exact class name, so a base class name does not match a derived component, unlike
// GetComponent.
Component* GameObject::GetComponentByClass(std::string_view className) const {
    for (auto& c : components_)
        if (!c->pendingDestroy() && c->className() == className) return c.get();
    return nullptr;
}

// Sets the back pointers before the component is listed, and does not enable it; AddComponent does
// that afterwards if the object is live.
Component* GameObject::attach(std::unique_ptr<Component> c, const ClassInfo* info) {
    c->gameObject_ = this;
    c->classInfo_ = info;
    components_.push_back(std::move(c));
    hierarchyChanged();
    return components_.back().get();
}

Component* GameObject::AddComponent(std::string_view className) {
    const ClassInfo* info = Registry::global().find(className);
    if (!info) {
        log::error("AddComponent: unknown component class \"", className, "\" on ", path());
        return nullptr;
    }
    Component* c = attach(info->create(), info);
    if (activeInHierarchy() && Engine::hasCurrent()) Engine::current().enableComponent(c);
    return c;
}

// Null when the object has neither parent nor scene; callers must check for it.
std::vector<std::unique_ptr<GameObject>>* GameObject::siblingList() const {
    if (parent_) return &parent_->children_;
    return scene_ ? &scene_->roots_ : nullptr;
}

}  // namespace engine
