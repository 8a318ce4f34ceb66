/*
 * Maps a finger position along a track to a value from 0 to 1 and places the handle to match.
 * Touches go through track, which measures in canvas pixels, then to SetValue, which clamps, moves
 * the handle and notifies on a change. updateVisuals works in the scrollbar's own units instead,
 * because the handle is its child.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIRect.h"

namespace engine {

namespace {
// NaN passes straight through std::clamp, so non-finite input is turned into 0 first.
float unitRange(float v) { return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f; }
}  // namespace

bool Scrollbar::track(float& start, float& length, float& handleLength) const {
    Rect r = canvasRectOf(gameObject());
    start = vertical ? r.y : r.x;
    length = vertical ? r.h : r.w;
    handleLength = length * unitRange(size);
    return length > 0;
}

void Scrollbar::SetValueWithoutNotify(float v) {
    value = unitRange(v);
    size = unitRange(size);
    updateVisuals();
}

void Scrollbar::SetValue(float v) {
    float old = value;
    SetValueWithoutNotify(v);
    // Compared after clamping, so dragging on past an end sends no further events.
    if (value != old) invokeAll(onValueChanged, Value(value));
}

void Scrollbar::SetSize(float s) {
    size = unitRange(s);
    updateVisuals();
}

// With length 200, size 0.2, pivot 0.5 and value 1, the handle is 40 long and its centre is 20 +
// 160 - 100 = 80, so it ends at 100, the track's edge.
void Scrollbar::updateVisuals() {
    const UIRect* r = GetComponent<UIRect>();
    if (!handle || !r) return;
    float length = vertical ? r->size.y : r->size.x;
    float pivot = vertical ? r->pivot.y : r->pivot.x;
    float hl = length * size;
    // Handle centre, relative to the scrollbar's position (the handle is its child).
    float centre = (hl / 2 + value * (length - hl)) - pivot * length;
    if (vertical) handle->transform.position.y = centre;
    else handle->transform.position.x = centre;
    if (auto* hr = handle->GetComponent<UIRect>()) {
        if (vertical) hr->size.y = hl;
        else hr->size.x = hl;
        // The position set above is the handle's centre, which holds only with a centred pivot.
        hr->pivot = {0.5f, 0.5f};
    }
}

void Scrollbar::OnTouchDown(const Touch& t) {
    if (!interactable) return;
    float start, length, hl;
    if (!track(start, length, hl)) return;
    float p = vertical ? t.canvasPosition.y : t.canvasPosition.x;
    float handleStart = start + value * (length - hl);
    // On a 200 track from 0 with a 40 handle at value 0.5, the handle starts at 80 and a touch at
    // 90 gives 0.25. Dragging to 110 then gives (110 - 10) / 160 = 0.625, which keeps that point
    // under the finger.
    grab_ = (hl > 0 && p >= handleStart && p <= handleStart + hl) ? (p - handleStart) / hl : 0.5f;
    OnTouchDrag(t);
}

void Scrollbar::OnTouchDrag(const Touch& t) {
    if (!interactable) return;
    float start, length, hl;
    if (!track(start, length, hl)) return;
    float p = vertical ? t.canvasPosition.y : t.canvasPosition.x;
    float free = length - hl;
    if (free <= 0) return;  // the handle fills the track: nothing to scroll
    SetValue((p - grab_ * hl - start) / free);
}

void Scrollbar::Register(ClassBuilder<Scrollbar>& b) {
    b.field("value", &Scrollbar::value);
    b.field("size", &Scrollbar::size);
    b.field("vertical", &Scrollbar::vertical);
    b.field("interactable", &Scrollbar::interactable);
    b.field("handle", &Scrollbar::handle);
    b.field("onValueChanged", &Scrollbar::onValueChanged);
    b.op("SetValue", &Scrollbar::SetValue);
    b.op("SetSize", &Scrollbar::SetSize);
}

}  // namespace engine
