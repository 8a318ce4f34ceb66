#pragma once
// Play by keyboard alone: Tab moves a focus ring over the live controls (buttons, switches and
// text fields, and the things in the picture marked KeyboardTarget) in reading order, Shift+Tab back, Enter or Space
// presses the focused one as a tap would. Only the controls of the top scene take part, or, while a modal layer is up
// (the input's modal object, or a shown object of the trap class the app names), only the ones inside it: focus cannot
// leave a dialog the pointer could not leave either.
//
// The ring shows from the first Tab and hides again when the pointer is used, so a player of
// the mouse or the phone never sees it. While it is hidden nothing is walked: a frame without
// keys costs one check.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Engine;
class Component;
class GameObject;
struct RenderContext;

class KeyboardFocus {
public:
    // A component class whose shown instances hold focus inside them (the game's modal panels).
    void setTrapClass(std::string className) { trapClass_ = std::move(className); }

    // After the frame's update: reads the frame's keys and moves or presses.
    void update(Engine& engine);
    // The ring over the focused control, on top of everything.
    void draw(RenderContext& ctx) const;

    bool visible() const { return visible_ && focused_ != nullptr; }
    // The focused control's object (null when none); its path for scripts.
    GameObject* focused() const { return visible() ? focusedObject_ : nullptr; }
    Rect ringRect() const { return ring_; }

    // The controls focus can reach now, in order (for tests).
    std::vector<Component*> reachable(Engine& engine) const;

private:
    void move(Engine& engine, int step);
    void press(Engine& engine);
    std::string trapClass_;
    bool visible_ = false;
    // Compared with the reachable list before use, never dereferenced unchecked: the control
    // may have gone with its scene.
    Component* focused_ = nullptr;
    GameObject* focusedObject_ = nullptr;
    Rect ring_;
    mutable std::vector<Component*> list_;
};

}  // namespace engine
