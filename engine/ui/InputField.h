#pragma once
// A one-line text entry. A tap takes the keyboard focus (Input::textFocus); typed text is
// appended, backspace removes the last character (a whole UTF-8 sequence), return, a tap
// elsewhere or losing the focus ends editing and calls onEndEdit with the text.
//
// While it has the focus the field says so: a blinking caret after the text, the placeholder
// out of the way, an optional focus mark shown and an optional counter ("5/12"). A letter
// refused by the limit is never dropped silently: the field gives a small sideways shake.
//
// Invariants: `text` is valid UTF-8 made of what was typed, without control characters, and
// holds at most characterLimit characters (code points) when the limit is above 0.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/ui/OpBinding.h"

namespace engine {

class Text;

class InputField : public Component {
public:
    std::string text;
    int characterLimit = 0;  // code points; 0 = no limit
    bool interactable = true;
    Text* textComponent = nullptr;      // shows the text; may be null
    GameObject* placeholder = nullptr;  // shown while the text is empty and not being edited; may be null
    GameObject* focusMark = nullptr;    // shown while editing (a ring round the field); may be null
    Text* counter = nullptr;            // "length/limit" while editing, when there is a limit; may be null
    float caretBlink = 0.5f;            // seconds the caret is on, then off; 0 keeps it on
    float shake = 14;                   // canvas pixels of the refusal shake; 0 = none
    std::vector<OpBinding> onValueChanged;
    std::vector<OpBinding> onEndEdit;

    void SetText(std::string value);
    void ActivateInputField();
    void DeactivateInputField();  // ends editing (onEndEdit) when editing
    bool isFocused() const { return editing_; }
    bool isShaking() const { return shakeLeft_ > 0; }

    const std::string* textValue() const override { return &text; }
    void Awake() override { refresh(); }
    void Update() override;
    void OnDisable() override;
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const Touch&) override;
    static void Register(ClassBuilder<InputField>& b);

private:
    void append(const std::string& typed);
    void backspace();
    void refresh();
    void startShake();
    void updateShake(float dt);
    bool editing_ = false;
    bool caretOn_ = true;
    double caretSince_ = 0;  // real seconds: when the caret last turned on or off
    float shakeLeft_ = 0;    // seconds of shake still to come
    float restX_ = 0;        // the field's x while it is not shaking
};

// Helpers on UTF-8 text, shared with anything that edits text.
size_t utf8Length(const std::string& s);
void utf8PopBack(std::string& s);

}  // namespace engine
