#pragma once
// An on/off switch: a tap flips `isOn`, the checkmark object is shown while on, and
// onValueChanged is called with the new state (bindings without a fixed argument get it).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/OpBinding.h"

namespace engine {

class Toggle : public Component {
public:
    bool isOn = false;
    bool interactable = true;
    GameObject* checkmark = nullptr;  // shown while on; may be null
    std::vector<OpBinding> onValueChanged;

    // Sets the state; a change updates the checkmark and notifies.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void SetInteractable(bool value) { interactable = value; }

    void Awake() override { SetIsOnWithoutNotify(isOn); }
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const Touch&) override;
    static void Register(ClassBuilder<Toggle>& b);
};

}  // namespace engine
