#pragma once
// A scroll position along a track (the object's UIRect): `value` 0 at the left (or top, when
// vertical) to 1 at the other end; the handle child covers `size` of the track. Dragging keeps
// the grabbed point of the handle under the finger; a touch on the bare track centres the
// handle there. onValueChanged gets the new value.
//
// Invariants: value and size stay within 0–1.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/OpBinding.h"

namespace engine {

class Scrollbar : public Component {
public:
    float value = 0;    // 0–1
    float size = 0.2f;  // 0–1, the handle's share of the track
    bool vertical = false;
    bool interactable = true;
    GameObject* handle = nullptr;  // a child with a UIRect, sized and moved by the scrollbar
    std::vector<OpBinding> onValueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetSize(float s);

    void Awake() override { SetValueWithoutNotify(value); }
    bool handlesTouches() const override { return true; }
    void OnTouchDown(const Touch& t) override;
    void OnTouchDrag(const Touch& t) override;
    static void Register(ClassBuilder<Scrollbar>& b);

private:
    // Along the track: where it starts, its length and the handle's length, in canvas pixels.
    bool track(float& start, float& length, float& handleLength) const;
    void updateVisuals();
    float grab_ = 0;  // where on the handle the finger holds it, 0–1 of its length
};

}  // namespace engine
