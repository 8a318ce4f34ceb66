#pragma once
// Input as the frame loop sees it: pointer events queued by the platform layer (SDL or the
// automation runner) and consumed in the frame's input step, the back key, typed text.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Touch.h"

namespace engine {

class GameObject;

// Keys as the platform queues them: SDL's key codes (letters and digits as their lower-case
// characters), so the window passes them through unchanged and scripts name the same ones.
namespace keycode {
inline constexpr int Tab = 9;
inline constexpr int Return = 13;
inline constexpr int Space = 32;
inline constexpr int KeypadEnter = (1 << 30) | 88;
inline constexpr int F11 = (1 << 30) | 68;
inline constexpr int F12 = (1 << 30) | 69;
// Tab with Shift held comes as one key of its own.
inline constexpr int ShiftTab = Tab | (1 << 29);
}  // namespace keycode

struct PointerEvent {
    enum class Kind { Down, Move, Up } kind;
    int fingerId = 0;
    Vec2 canvasPosition;
};

class Input {
public:
    // Platform side.
    void queuePointer(PointerEvent e) { queued_.push_back(e); }
    void queueBack() { backQueued_ = true; }
    void queueText(const std::string& text) { textQueued_ += text; }
    void queueKey(int key) { keysQueued_.push_back(key); }

    // Game side, valid during the frame.
    bool backPressed() const { return backPressed_; }
    const std::string& textTyped() const { return text_; }
    const std::vector<int>& keysPressed() const { return keys_; }
    bool keyPressed(int key) const {
        for (int k : keys_)
            if (k == key) return true;
        return false;
    }
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return pointerPos_; }
    // The object that a touch began on and that gets drag and release callbacks.
    GameObject* pressedObject() const { return pressed_; }

    // Keyboard focus for text input (an input field being edited), may be null.
    GameObject* textFocus = nullptr;

    // A modal layer over everything (the native part's video): while one is set, touches reach
    // only objects under it, and the back key, typed text and keys go to it alone (backPressed()
    // is false for everyone else; the layer reads modalBackPressed()). Cleared when its object
    // is destroyed.
    GameObject* modal = nullptr;
    bool modalBackPressed() const { return modalBack_; }

private:
    friend class Engine;
    friend class TouchRouter;
    std::vector<PointerEvent> queued_;
    bool backQueued_ = false;
    std::string textQueued_;
    std::vector<int> keysQueued_;

    bool backPressed_ = false;
    bool modalBack_ = false;
    std::string text_;
    std::vector<int> keys_;
    std::vector<Touch> touches_;
    bool held_ = false;
    Vec2 pointerPos_;
    Vec2 lastPos_;
    GameObject* pressed_ = nullptr;
    GameObject* hovered_ = nullptr;
};

}  // namespace engine
