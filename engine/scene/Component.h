#pragma once
// The base of every behaviour: attached to one GameObject, called back by the frame loop.
//
// Lifecycle (mirrors what scene content and game code expect):
//  - Awake: once, when the object is first active in the hierarchy (at load for active objects,
//    at first activation for inactive ones). Fields from the scene file are already set.
//  - OnEnable / OnDisable: each time the component becomes active-and-enabled or stops being so.
//  - Start: once, before the component's first Update.
//  - OnDestroy: when the object or component is destroyed (deferred to the end of the frame).
// Timed sequences of a component stop when its object is deactivated or destroyed; delayed
// calls stop only when it is destroyed.
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Touch.h"

namespace engine {

class GameObject;
class Engine;
struct ClassInfo;
struct RenderContext;

class Component {
public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Frame-loop callbacks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) {}
    virtual void OnApplicationQuit() {}

    // Touch callbacks on this object's hit area.
    virtual void OnTouchDown(const Touch&) {}
    virtual void OnTouchUp(const Touch&) {}
    virtual void OnTouchDrag(const Touch&) {}
    virtual void OnTouchUpAsButton(const Touch&) {}
    virtual void OnTouchExit(const Touch&) {}

    // Trigger callbacks with the other object.
    virtual void OnTriggerEnter(GameObject* other) {}
    virtual void OnTriggerStay(GameObject* other) {}
    virtual void OnTriggerExit(GameObject* other) {}
    // Collision callbacks with the other object (solid colliders touching, engine/physics).
    virtual void OnCollisionEnter(GameObject* other) {}
    virtual void OnCollisionStay(GameObject* other) {}
    virtual void OnCollisionExit(GameObject* other) {}

    // Hit testing, for components that own a hit area. A hit reports its depth: higher tiers
    // (the interface) are above lower ones (the world); within a tier a higher order is on top.
    struct HitDepth {
        int tier = 0;
        long order = 0;
    };
    virtual bool hitTest(Vec2 canvasPoint, HitDepth& depth) const { return false; }
    // True for components that act on touches (buttons, sliders...). A touch that hits an
    // object with none goes to its nearest ancestor that has one, as labels inside buttons need.
    virtual bool handlesTouches() const { return false; }

    // The area this component's object occupies on the canvas, for the automation runner's
    // `rect` and `tap`; false when it has none.
    virtual bool canvasBounds(Rect& out) const { return false; }
    // The text this component holds (labels, input fields), for the runner's `text`.
    virtual const std::string* textValue() const { return nullptr; }
    // The colour material `index` of this component is drawn with (for the automation runner).
    virtual bool materialColor(int index, Color& out) const { return false; }

    // Drawing, for components that draw. Called after LateUpdate for active-and-enabled ones.
    virtual bool drawsSomething() const { return false; }
    virtual void Draw(RenderContext&) {}

    GameObject* gameObject() const { return gameObject_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Inline: the frame loop asks it before every callback.
    bool isActiveAndEnabled() const;
    const ClassInfo* classInfo() const { return classInfo_; }
    std::string_view className() const;
    Engine& engine() const;

    template <typename T> T* GetComponent() const;

    // Timed sequences owned by this component.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();

    // Delayed calls of a registered operation of this component by name (game time).
    // An unknown name is logged with the caller and nothing is scheduled.
    void Invoke(std::string_view operation, float delaySeconds);
    void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

    // Deferred destroy of this component (null-safe through engine::Destroy).
    bool pendingDestroy() const { return pendingDestroy_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    GameObject* gameObject_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool pendingDestroy_ = false;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <typename T> T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
inline bool Component::isActiveAndEnabled() const {
    return enabled_ && !pendingDestroy_ && gameObject_ && gameObject_->activeInHierarchy();
}
}  // namespace engine
