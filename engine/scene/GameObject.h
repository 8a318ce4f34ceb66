#pragma once
// A node of a scene: name, tag, layer, active flag, transform, ordered children and components.
// Objects are owned by their scene (roots) or their parent (children); code holds raw pointers
// and must not keep them across a destroy (destroys are deferred to the end of the frame).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag;
    int layer = 0;
    Transform transform;

    bool activeSelf() const { return active_; }
    // Cached per object: the frame loop asks it of every component several times a frame.
    bool activeInHierarchy() const { return activeChain(); }
    // Activating runs Awake (first time) and OnEnable down the subtree; deactivating OnDisable.
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject* child(int index) const;
    // Finds a descendant by a relative path "A/B/C"; null when absent.
    GameObject* Find(std::string_view relativePath) const;
    Scene* scene() const { return scene_; }
    // "Scene:Root/Child/Leaf", as the automation runner names objects.
    std::string path() const;
    // Path within the scene, without the scene name.
    std::string localPath() const;

    // Moves this object under another parent (null: becomes a root of its scene).
    void SetParent(GameObject* newParent);
    // Position among its parent's children (or its scene's roots): drawing and layout order.
    int GetSiblingIndex() const;
    // Moves it to that position, clamped to the list; the others keep their order.
    void SetSiblingIndex(int index);

    // Local-to-world transform (2D), composed down the hierarchy.
    Matrix2D localToWorld() const;
    Vec2 worldPosition() const { return localToWorld().apply({0, 0}); }
    void setWorldPosition(Vec2 p);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <typename T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !t->pendingDestroy()) return t;
        return nullptr;
    }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    Component* GetComponentByClass(std::string_view className) const;

    // Adds a component by registered class name (null and a log line when unknown).
    Component* AddComponent(std::string_view className);
    template <typename T> T* AddComponent();

    bool pendingDestroy() const { return pendingDestroy_; }

    // Moves on at every change to what is live or its order: an object made, moved, reordered,
    // (de)activated or freed, a component added or destroyed, a scene loaded or unloaded.
    // Caches of the hierarchy (each object's active flag, the engine's lists of live
    // components) hold while it stands still.
    static uint64_t hierarchyVersion() { return hierarchyVersion_; }
    static void hierarchyChanged() { ++hierarchyVersion_; }

private:
    friend class Scene;
    friend class Engine;
    friend class SceneLoader;
    friend class SceneManager;
    Component* attach(std::unique_ptr<Component> c, const struct ClassInfo* info);
    void setSceneRecursive(Scene* s);
    std::vector<std::unique_ptr<GameObject>>* siblingList() const;

    // This object and every ancestor active, and its scene (if any) loaded, cached for
    // hierarchyVersion(): a scene's loaded flag only changes together with the version.
    bool activeChain() const { return activeChainVersion_ == hierarchyVersion_ ? activeChain_ : computeActiveChain(); }
    bool computeActiveChain() const;

    // The local matrix of `transform`, made again only when the transform changed: every drawn
    // object asks for its chain of matrices every frame, and most of them stand still.
    const Affine2& localMatrix() const;
    mutable Transform matrixOf_;
    mutable Affine2 localMatrix_ = Affine2::identity();

    inline static uint64_t hierarchyVersion_ = 1;
    mutable uint64_t activeChainVersion_ = 0;
    mutable bool activeChain_ = false;
    bool active_ = true;
    bool pendingDestroy_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T> void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->pendingDestroy()) out.push_back(t);
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
