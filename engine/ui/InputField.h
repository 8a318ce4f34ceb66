#pragma once
// A one-line text entry. A tap takes the keyboard focus (Input::textFocus); typed text is
// appended, backspace removes the last character (a whole UTF-8 sequence), return, a tap
// elsewhere or losing the focus ends editing and calls onEndEdit with the text.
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
    int characterLimit = 0;          // code points; 0 = no limit
    bool interactable = true;
    Text* textComponent = nullptr;   // shows the text; may be null
    GameObject* placeholder = nullptr;  // shown while the text is empty; may be null
    std::vector<OpBinding> onValueChanged;
    std::vector<OpBinding> onEndEdit;

    void SetText(std::string value);
    void ActivateInputField();
    void DeactivateInputField();  // ends editing (onEndEdit) when editing
    bool isFocused() const { return editing_; }

    const std::string* textValue() const override { return &text; }
    void Awake() override { refresh(); }
    void Update() override;
    void OnDisable() override { DeactivateInputField(); }
    bool handlesTouches() const override { return true; }
    void OnTouchUpAsButton(const Touch&) override;
    static void Register(ClassBuilder<InputField>& b);

private:
    void append(const std::string& typed);
    void backspace();
    void refresh();
    bool editing_ = false;
};

// Helpers on UTF-8 text, shared with anything that edits text.
size_t utf8Length(const std::string& s);
void utf8PopBack(std::string& s);

}  // namespace engine
