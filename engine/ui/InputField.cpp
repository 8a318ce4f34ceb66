#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

constexpr int kBackspace = 8;             // SDLK_BACKSPACE
constexpr int kReturn = 13;               // SDLK_RETURN
constexpr int kKeypadEnter = 0x40000058;  // SDLK_KP_ENTER
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeHz = 14;
// The caret's off phase shows a space of about the bar's width, so centred text keeps still.
constexpr const char* kCaretOn = "|";
constexpr const char* kCaretOff = " ";

// The length of the UTF-8 sequence that starts with byte b, 0 when b cannot start one.
size_t sequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so they are refused.
    if ((b & 0xE0) == 0xC0) return b >= 0xC2 ? 2 : 0;
    if ((b & 0xF0) == 0xE0) return 3;
    // Lead bytes above 0xF4 would encode values past U+10FFFF.
    if ((b & 0xF8) == 0xF0) return b <= 0xF4 ? 4 : 0;
    return 0;
}

}  // namespace

// Counts the bytes that are not continuation bytes, which gives code points: "é" stored as two
// bytes counts as 1, while a letter followed by a combining accent counts as 2.
size_t utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void utf8PopBack(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;  // removed the lead byte: the character is gone
    }
}

void InputField::refresh() {
    // The caret goes into the label alone, so text, its length and the events stay free of it.
    if (textComponent) textComponent->text = editing_ ? text + (caretOn_ ? kCaretOn : kCaretOff) : text;
    if (placeholder) placeholder->SetActive(text.empty() && !editing_);
    if (focusMark) focusMark->SetActive(editing_);
    if (counter) {
        counter->gameObject()->SetActive(editing_ && characterLimit > 0);
        counter->text = std::to_string(utf8Length(text)) + "/" + std::to_string(characterLimit);
    }
}

void InputField::startShake() {
    if (shake <= 0) return;
    // The rest position is taken only when no shake is running; a restart halfway would otherwise
    // record a displaced x and leave the field there.
    if (shakeLeft_ <= 0) restX_ = gameObject()->transform.position.x;
    shakeLeft_ = kShakeSeconds;
}

void InputField::updateShake(float dt) {
    if (shakeLeft_ <= 0) return;
    shakeLeft_ = std::max(0.f, shakeLeft_ - dt);
    // Runs from 0 to 1 while the swing fades out. With 0.15 s left of 0.3 it is 0.5, so the swing
    // is at most half of shake.
    float done = 1 - shakeLeft_ / kShakeSeconds;
    float offset = shake * (1 - done) * std::sin(done * kShakeSeconds * kShakeHz * 2 * 3.14159265f);
    gameObject()->transform.position.x = shakeLeft_ > 0 ? restX_ + offset : restX_;
}

void InputField::OnDisable() {
    // Disabling in the middle of an edit still gives up the focus and reports onEndEdit.
    DeactivateInputField();
    if (shakeLeft_ > 0) {
        shakeLeft_ = 0;
        gameObject()->transform.position.x = restX_;
    }
}

// Goes through append, so text set from code meets the same filtering and limit as typed text.
void InputField::SetText(std::string value) {
    text.clear();
    append(value);
}

void InputField::append(const std::string& typed) {
    std::string before = text;
    size_t count = utf8Length(text);
    for (size_t i = 0; i < typed.size();) {
        size_t n = sequenceLength(static_cast<unsigned char>(typed[i]));
        bool ok = n > 0 && i + n <= typed.size();
        for (size_t k = 1; ok && k < n; ++k) ok = (static_cast<unsigned char>(typed[i + k]) & 0xC0) == 0x80;
        if (!ok) {
            ++i;
            continue;
        }  // a broken sequence is dropped, never stored
        unsigned char c = static_cast<unsigned char>(typed[i]);
        if (n == 1 && (c < 0x20 || c == 0x7F)) {
            ++i;
            continue;
        }
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) {
            startShake();
            break;
        }
        text.append(typed, i, n);
        ++count;
        i += n;
    }
    refresh();
    if (text != before) invokeAll(onValueChanged, Value(text));
}

void InputField::backspace() {
    if (text.empty()) return;
    utf8PopBack(text);
    refresh();
    invokeAll(onValueChanged, Value(text));
}

void InputField::ActivateInputField() {
    if (!interactable) return;
    editing_ = true;
    caretOn_ = true;
    caretSince_ = Engine::current().time().unscaledTime;
    Engine::current().input().textFocus = gameObject();
    refresh();
}

void InputField::DeactivateInputField() {
    // Makes repeated calls harmless: onEndEdit fires once per edit, even when the field is
    // disabled after editing has ended.
    if (!editing_) return;
    editing_ = false;
    Input& in = Engine::current().input();
    // Another field may already hold the focus, and clearing it unconditionally would take the
    // keyboard from that field.
    if (in.textFocus == gameObject()) in.textFocus = nullptr;
    refresh();
    invokeAll(onEndEdit, Value(text));
}

void InputField::OnTouchUpAsButton(const Touch&) {
    if (isActiveAndEnabled()) ActivateInputField();
}

void InputField::Update() {
    Engine& e = Engine::current();
    updateShake(e.time().unscaledDeltaTime);
    if (!editing_) return;
    if (caretBlink > 0 && e.time().unscaledTime - caretSince_ >= caretBlink) {
        caretOn_ = !caretOn_;
        caretSince_ = e.time().unscaledTime;
        refresh();
    }
    Input& in = e.input();
    if (in.textFocus != gameObject()) {  // someone else took the keyboard
        DeactivateInputField();
        return;
    }
    // A touch that starts anywhere else ends editing. The touch itself says where it began: a
    // tap whose press and release came in one frame has already let go of the pressed object.
    for (const Touch& t : in.touches())
        if (t.phase == TouchPhase::Began && t.object != gameObject()) {
            DeactivateInputField();
            return;
        }
    // Typed text may carry a line break (scripts, pasted text): it ends editing like return.
    const std::string& typed = in.textTyped();
    size_t cut = typed.find_first_of("\r\n");
    append(typed.substr(0, cut));
    bool done = cut != std::string::npos;
    for (int key : in.keysPressed()) {
        if (key == kBackspace) backspace();
        else if (key == kReturn || key == kKeypadEnter) done = true;
    }
    if (done) DeactivateInputField();
}

void InputField::Register(ClassBuilder<InputField>& b) {
    b.field("text", &InputField::text);
    b.field("characterLimit", &InputField::characterLimit);
    b.field("interactable", &InputField::interactable);
    b.field("textComponent", &InputField::textComponent);
    b.field("placeholder", &InputField::placeholder);
    b.field("focusMark", &InputField::focusMark);
    b.field("counter", &InputField::counter);
    b.field("caretBlink", &InputField::caretBlink);
    b.field("shake", &InputField::shake);
    b.field("onValueChanged", &InputField::onValueChanged);
    b.field("onEndEdit", &InputField::onEndEdit);
    b.op("SetText", &InputField::SetText);
    b.op("ActivateInputField", &InputField::ActivateInputField);
    b.op("DeactivateInputField", &InputField::DeactivateInputField);
}

}  // namespace engine
