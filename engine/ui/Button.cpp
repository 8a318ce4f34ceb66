/*
 * Turns touches into a pressed state, a tint and a click. Touch down, up and exit go through
 * setPressed, which shifts the object and retints the face; a release over the button goes to
 * Click, which runs the bindings before the code callbacks. Update retints every frame, so a
 * change to interactable or to a colour shows without a further call.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/components/RenderContext.h"
#include "engine/render/Tessellator.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UiOpacity.h"

namespace engine {

void Button::Awake() {
    face_ = GetComponent<Image>();
    // Read before the first tint: applyLook multiplies from this colour, so repeated calls don't
    // darken the face further.
    if (face_) faceColor_ = face_->color;
    applyLook();
}

void Button::Update() { applyLook(); }

void Button::applyLook() {
    if (!face_) return;
    const Color& tint = !interactable ? disabledColor : (pressed_ ? pressedColor : normalColor);
    // Opacity is applied when drawing, to the face and everything on it (UiOpacity.h).
    face_->color = {faceColor_.r * tint.r, faceColor_.g * tint.g, faceColor_.b * tint.b, faceColor_.a * tint.a};
}

void Button::setPressed(bool p) {
    // Up, exit and disable may each report a release; this check lets the shift be undone once per
    // press.
    if (p == pressed_) return;
    pressed_ = p;
    // The face and everything on it sink onto the base while held.
    gameObject()->transform.position.y += p ? baseHeight : -baseHeight;
    applyLook();
}

void Button::OnDisable() { setPressed(false); }

void Button::OnTouchDown(const Touch&) {
    if (interactable) setPressed(true);
}
void Button::OnTouchUp(const Touch&) { setPressed(false); }
void Button::OnTouchExit(const Touch&) { setPressed(false); }

void Button::OnTouchUpAsButton(const Touch&) {
    if (interactable && isActiveAndEnabled()) Click();
}

void Button::Click() {
    invokeAll(onClick);
    // Copied: a callback may add another.
    auto list = callbacks_;
    for (auto& fn : list) fn();
}

void Button::Draw(RenderContext& ctx) {
    if (pressed_ || baseHeight <= 0 || !face_ || !face_->isActiveAndEnabled()) return;
    Color c = face_->color;
    c.a *= inheritedOpacity(gameObject());
    if (c.a <= 0) return;
    Rect r = canvasRectOf(gameObject());
    if (r.w <= 0 || r.h <= 0) return;
    Rect base{r.x, r.y + baseHeight, r.w, r.h};
    // Without a corner radius on the face, a quarter of the height is used: a box 40 high gets 10.
    float radius = std::min(face_->cornerRadius > 0 ? face_->cornerRadius : r.h / 4, std::min(r.w, r.h) / 2);
    Color dark{c.r * baseDarken, c.g * baseDarken, c.b * baseDarken, c.a};
    base_.draw(ctx.list, base, radius, dark, ctx.outputScale());
}

void Button::Register(ClassBuilder<Button>& b) {
    b.field("interactable", &Button::interactable);
    b.field("normalColor", &Button::normalColor);
    b.field("pressedColor", &Button::pressedColor);
    b.field("disabledColor", &Button::disabledColor);
    b.field("opacity", &Button::opacity);
    b.field("baseHeight", &Button::baseHeight);
    b.field("baseDarken", &Button::baseDarken);
    b.field("onClick", &Button::onClick);
    b.op("SetInteractable", &Button::SetInteractable);
    b.op("Click", &Button::Click);
}

}  // namespace engine
