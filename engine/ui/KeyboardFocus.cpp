#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/components/RenderContext.h"
#include "engine/render/Camera2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/KeyboardTarget.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UiOpacity.h"

namespace engine {

namespace {

bool interactable(Component* c) {
    if (dynamic_cast<KeyboardTarget*>(c)) return true;
    if (auto* b = dynamic_cast<Button*>(c)) return b->interactable && b->opacity > 0.05f;
    if (auto* t = dynamic_cast<Toggle*>(c)) return t->interactable;
    if (auto* f = dynamic_cast<InputField*>(c)) return f->interactable;
    return false;
}

bool inside(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// Rows of the reading order: controls whose centres lie within this many canvas pixels of
// one another's height count as one row, read left to right.
constexpr float kRow = 48;

}  // namespace

std::vector<Component*> KeyboardFocus::reachable(Engine& engine) const {
    Input& in = engine.input();
    // The innermost modal layer shown: the input's own, else the last shown trap (drawn last,
    // so on top).
    GameObject* trap = in.modal;
    if (!trap && !trapClass_.empty())
        for (Component* c : engine.AllInstances(trapClass_))
            if (c->isActiveAndEnabled()) trap = c->gameObject();

    struct Item {
        Component* c;
        Rect r;
    };
    std::vector<Item> items;
    auto collect = [&](const Scene* scene) {
        for (Component* c : engine.liveComponents()) {
            if (!c->isActiveAndEnabled() || !interactable(c)) continue;
            GameObject* o = c->gameObject();
            if (trap ? !inside(o, trap) : o->scene() != scene) continue;
            Rect r;
            if (auto* t = dynamic_cast<KeyboardTarget*>(c)) {
                // A thing in the picture: only where it is on the screen now (the house's
                // other rooms lie beside the one in view).
                if (!t->area(r) || r.x + r.w <= 0 || r.y + r.h <= 0 || r.x >= kCanvasSize.x || r.y >= kCanvasSize.y)
                    continue;
            } else {
                if (inheritedOpacity(o) <= 0.05f) continue;
                r = canvasRectOf(o);
            }
            if (r.w <= 0 || r.h <= 0) continue;
            items.push_back({c, r});
        }
    };
    if (trap) collect(nullptr);
    else {
        // The top scene's controls; a scene with none (a picture over the house) hands the
        // keyboard to the one below.
        const auto& scenes = engine.scenes().scenes();
        const Scene* top = engine.scenes().topScene();
        bool below = false;
        for (auto it = scenes.rbegin(); it != scenes.rend() && items.empty(); ++it) {
            if (it->get() == top) below = true;
            if (below && (*it)->isLoaded() && (*it)->name() != "DontDestroyOnLoad") collect(it->get());
        }
    }
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        float ay = std::floor((a.r.y + a.r.h / 2) / kRow), by = std::floor((b.r.y + b.r.h / 2) / kRow);
        if (ay != by) return ay < by;
        return a.r.x + a.r.w / 2 < b.r.x + b.r.w / 2;
    });
    std::vector<Component*> out;
    out.reserve(items.size());
    for (auto& i : items) out.push_back(i.c);
    return out;
}

void KeyboardFocus::update(Engine& engine) {
    Input& in = engine.input();
    // The pointer takes over: the ring goes until the next Tab.
    if (in.touchCount() > 0) visible_ = false;
    const bool tab = in.keyPressed(keycode::Tab), back = in.keyPressed(keycode::ShiftTab);
    const bool typing = in.textFocus != nullptr;
    const bool pressKey = !typing && (in.keyPressed(keycode::Return) || in.keyPressed(keycode::KeypadEnter) ||
                                      in.keyPressed(keycode::Space));
    if (!visible_ && !tab && !back) return;

    list_ = reachable(engine);
    auto at = std::find(list_.begin(), list_.end(), focused_);
    if (at == list_.end()) {
        // The focused control went (its panel closed, its scene unloaded): focus starts over.
        focused_ = nullptr;
        focusedObject_ = nullptr;
    }
    if (tab || back) {
        if (typing)
            if (auto* field = focused_ ? dynamic_cast<InputField*>(focused_) : nullptr) field->DeactivateInputField();
        visible_ = true;
        move(engine, back ? -1 : 1);
    } else if (pressKey && focused_) {
        press(engine);
    }
    if (auto* t = dynamic_cast<KeyboardTarget*>(focused_)) t->area(ring_);
    else if (focused_ && focused_->gameObject()) ring_ = canvasRectOf(focused_->gameObject());
}

void KeyboardFocus::move(Engine&, int step) {
    if (list_.empty()) {
        focused_ = nullptr;
        focusedObject_ = nullptr;
        return;
    }
    const int n = static_cast<int>(list_.size());
    auto at = std::find(list_.begin(), list_.end(), focused_);
    int i = at == list_.end() ? (step > 0 ? 0 : n - 1) : (static_cast<int>(at - list_.begin()) + step + n) % n;
    focused_ = list_[static_cast<size_t>(i)];
    focusedObject_ = focused_->gameObject();
}

void KeyboardFocus::press(Engine& engine) {
    if (auto* t = dynamic_cast<KeyboardTarget*>(focused_)) {
        Rect r;
        if (!t->area(r)) return;
        // A tap at its centre, down and up, for the next frame's touches.
        const Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        engine.input().queuePointer({PointerEvent::Kind::Down, 0, at});
        engine.input().queuePointer({PointerEvent::Kind::Up, 0, at});
    } else if (auto* b = dynamic_cast<Button*>(focused_)) b->Click();
    else if (auto* t = dynamic_cast<Toggle*>(focused_)) t->SetIsOn(!t->isOn);
    else if (auto* f = dynamic_cast<InputField*>(focused_)) f->ActivateInputField();
}

void KeyboardFocus::draw(RenderContext& ctx) const {
    if (!visible()) return;
    // Two rings, dark outside and light inside, so the focus shows on pale cards and on dark
    // shades alike.
    auto frame = [&](Rect r, float w, Color c) {
        ctx.list.addQuad({r.x, r.y, r.w, w}, c);
        ctx.list.addQuad({r.x, r.y + r.h - w, r.w, w}, c);
        ctx.list.addQuad({r.x, r.y + w, w, r.h - 2 * w}, c);
        ctx.list.addQuad({r.x + r.w - w, r.y + w, w, r.h - 2 * w}, c);
    };
    const float pad = 14;
    Rect outer{ring_.x - pad, ring_.y - pad, ring_.w + 2 * pad, ring_.h + 2 * pad};
    frame(outer, 16, {0.22f, 0.11f, 0.29f, 1});
    frame({outer.x + 5, outer.y + 5, outer.w - 10, outer.h - 10}, 7, {1.0f, 0.83f, 0.2f, 1});
}

}  // namespace engine
