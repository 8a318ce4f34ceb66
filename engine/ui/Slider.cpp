/*
 * Converts a touch on a horizontal track into a value between two limits and shows it through the
 * fill and the handle. Touch down and drag both run fromPointer, which leads to SetValue, then
 * clampValue and updateVisuals; bindings run last, when the slider already shows the new value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"

namespace engine {

float Slider::clampValue(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (!std::isfinite(v)) v = lo;
    v = std::clamp(v, lo, hi);
    // Rounding can leave the range, so it is clamped again to the whole numbers inside: with
    // limits 0.5 and 3.5, 3.5 rounds to 4 and comes back to 3.
    if (wholeNumbers) v = std::clamp(std::round(v), std::ceil(lo), std::floor(hi));
    return v;
}

float Slider::normalizedValue() const {
    float span = maxValue - minValue;
    if (span == 0) return 0;
    // Also works when minValue is the larger: from 10 to 0, a value of 7.5 gives -2.5 / -10 =
    // 0.25.
    return std::clamp((value - minValue) / span, 0.f, 1.f);
}

void Slider::SetValueWithoutNotify(float v) {
    value = clampValue(v);
    updateVisuals();
}

void Slider::SetValue(float v) {
    float old = value;
    SetValueWithoutNotify(v);
    // Compared after clamping and rounding, so with wholeNumbers a drag from 2.2 to 2.4 stays at 2
    // and sends nothing.
    if (value != old) invokeAll(onValueChanged, Value(value));
}

void Slider::updateVisuals() {
    float n = normalizedValue();
    if (fill) {
        fill->filled = true;
        fill->fillAmount = n;
    }
    if (handle) {
        // The handle is a child, so its position is relative to the slider's own position.
        const UIRect* r = GetComponent<UIRect>();
        // With n 0.75, pivot 0.5 and width 200 the handle sits 50 to the right of the slider's
        // position.
        if (r) handle->transform.position.x = (n - r->pivot.x) * r->size.x;
    }
}

void Slider::fromPointer(Vec2 p) {
    // Blocks touches only; SetValue from code or a binding still works.
    if (!interactable) return;
    Rect r = canvasRectOf(gameObject());
    if (r.w <= 0) return;
    float n = std::clamp((p.x - r.x) / r.w, 0.f, 1.f);
    SetValue(minValue + n * (maxValue - minValue));
}

void Slider::OnTouchDown(const Touch& t) { fromPointer(t.canvasPosition); }
void Slider::OnTouchDrag(const Touch& t) { fromPointer(t.canvasPosition); }

void Slider::Register(ClassBuilder<Slider>& b) {
    b.field("minValue", &Slider::minValue);
    b.field("maxValue", &Slider::maxValue);
    b.field("value", &Slider::value);
    b.field("wholeNumbers", &Slider::wholeNumbers);
    b.field("interactable", &Slider::interactable);
    b.field("fill", &Slider::fill);
    b.field("handle", &Slider::handle);
    b.field("onValueChanged", &Slider::onValueChanged);
    b.op("SetValue", &Slider::SetValue);
    b.op("SetInteractable", &Slider::SetInteractable);
}

}  // namespace engine
