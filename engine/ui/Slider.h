#pragma once
// A value picked along a horizontal track (the object's UIRect): touching or dragging anywhere
// on it puts the value under the finger. The fill Image shows the filled part (its fillAmount)
// and the handle object is placed at the value.
//
// Invariants: min <= value <= max after any set (min > max is treated as swapped); with
// wholeNumbers the value is an integer. onValueChanged gets the new value on each change.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/OpBinding.h"

namespace engine {

class Image;

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    bool interactable = true;
    Image* fill = nullptr;         // filled by the normalised value; may be null
    GameObject* handle = nullptr;  // a child of the slider, moved along the track; may be null
    std::vector<OpBinding> onValueChanged;

    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    void SetInteractable(bool v) { interactable = v; }
    float normalizedValue() const;

    void Awake() override { SetValueWithoutNotify(value); }
    bool handlesTouches() const override { return true; }
    void OnTouchDown(const Touch& t) override;
    void OnTouchDrag(const Touch& t) override;
    static void Register(ClassBuilder<Slider>& b);

private:
    float clampValue(float v) const;
    void fromPointer(Vec2 canvasPoint);
    void updateVisuals();
};

}  // namespace engine
