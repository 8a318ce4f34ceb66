/*
 * Keeps a switch's state and its checkmark in step and reports changes. A tap goes through
 * SetIsOn, which ignores an unchanged state, while Awake uses the silent setter so that loading
 * calls no bindings.
 */
#include "engine/ui/Toggle.h"

namespace engine {

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    if (checkmark) checkmark->SetActive(isOn);
}

void Toggle::SetIsOn(bool value) {
    // Also ends the loop when two toggles set each other, since isOn is updated before the
    // bindings run.
    if (value == isOn) return;
    SetIsOnWithoutNotify(value);
    invokeAll(onValueChanged, Value(isOn));
}

void Toggle::OnTouchUpAsButton(const Touch&) {
    if (interactable && isActiveAndEnabled()) SetIsOn(!isOn);
}

void Toggle::Register(ClassBuilder<Toggle>& b) {
    b.field("isOn", &Toggle::isOn);
    b.field("interactable", &Toggle::interactable);
    b.field("checkmark", &Toggle::checkmark);
    b.field("onValueChanged", &Toggle::onValueChanged);
    b.op("SetIsOn", &Toggle::SetIsOn);
    b.op("SetInteractable", &Toggle::SetInteractable);
}

}  // namespace engine
