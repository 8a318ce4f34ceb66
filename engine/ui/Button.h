#pragma once
// A tappable interface button on an object with an Image (its face). The face is tinted by the
// state (normal, pressed, disabled) on top of the colour it was authored with, and stands on a
// darker base `baseHeight` pixels deep; pressing moves the face (and its children) down onto the
// base, so the base disappears. List the Button before the Image on the object so the base
// draws under the face.
//
// onClick fires on a release over the button only while it is interactable and active.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/BoxMesh.h"
#include "engine/ui/OpBinding.h"

namespace engine {

class Image;

class Button : public Component {
public:
    bool interactable = true;
    Color normalColor{1, 1, 1, 1};
    Color pressedColor{0.88f, 0.88f, 0.88f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.7f};
    float opacity = 1;         // 0–1, multiplies the face's alpha
    float baseHeight = 6;      // canvas pixels; 0 for a flat button
    float baseDarken = 0.72f;  // base colour = face colour × this (0–1)
    std::vector<OpBinding> onClick;

    // Callbacks from code, called after the bindings.
    void addOnClick(std::function<void()> fn) { callbacks_.push_back(std::move(fn)); }
    // Drops the callbacks added from code; the scene's bindings stay.
    void removeAllOnClick() { callbacks_.clear(); }
    void SetInteractable(bool value) { interactable = value; }
    // What a release over the button does; also reachable by name for scripts.
    void Click();
    bool pressed() const { return pressed_; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    bool handlesTouches() const override { return true; }
    void OnTouchDown(const Touch&) override;
    void OnTouchUp(const Touch&) override;
    void OnTouchExit(const Touch&) override;
    void OnTouchUpAsButton(const Touch&) override;
    bool drawsSomething() const override { return true; }
    void Draw(RenderContext& ctx) override;
    static void Register(ClassBuilder<Button>& b);

private:
    void setPressed(bool p);
    void applyLook();
    Image* face_ = nullptr;
    Color faceColor_{1, 1, 1, 1};  // the Image's authored colour
    bool pressed_ = false;
    std::vector<std::function<void()>> callbacks_;
    BoxMesh base_;
};

}  // namespace engine
