#include "engine/scene/TouchRouter.h"

#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Iterates over a copy of the pointers, since a callback may add components and move the object's
// own list. The active check comes right before each call, so a component disabled by an earlier
// callback is skipped.
template <typename F> void eachComponent(GameObject* o, F&& f) {
    if (!o) return;
    std::vector<Component*> list;
    for (auto& c : o->components()) list.push_back(c.get());
    for (Component* c : list)
        if (c->isActiveAndEnabled()) f(c);
}

Touch makeTouch(Engine& e, TouchPhase phase, Vec2 pos, Vec2 delta) {
    Touch t;
    t.phase = phase;
    t.canvasPosition = pos;
    t.deltaPosition = delta;
    if (Camera* cam = Camera::main()) t.worldPosition = cam->canvasToWorld(pos);
    return t;
}

// An object counts as under itself; a null object is under nothing.
bool isUnder(GameObject* o, GameObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

GameObject* TouchRouter::hitObject(Engine& engine, Vec2 p) {
    std::vector<Component*> live;
    engine.forEachComponent([&](Component& c) { live.push_back(&c); });
    GameObject* best = nullptr;
    // The very low tier lets the first hit win. After that the tier decides before the order: {1,
    // 0} beats {0, 9}.
    Component::HitDepth bestDepth{-1000000, 0};
    long index = 0;
    for (Component* c : live) {
        Component::HitDepth d;
        ++index;
        if (!c->hitTest(p, d)) continue;
        // Later in hierarchy order wins ties, as later siblings draw on top.
        if (d.tier > bestDepth.tier || (d.tier == bestDepth.tier && d.order >= bestDepth.order)) {
            bestDepth = d;
            best = c->gameObject();
        }
    }
    return best;
}

GameObject* TouchRouter::pick(Engine& engine, Vec2 p) {
    GameObject* hit = hitObject(engine, p);
    // Under a modal layer nothing but the layer is touched, wherever the touch lands (the
    // letterbox's bars included).
    if (GameObject* modal = engine.input().modal; modal && !isUnder(hit, modal)) hit = modal;
    for (GameObject* o = hit; o; o = o->parent())
        for (auto& c : o->components())
            if (c->isActiveAndEnabled() && c->handlesTouches()) return o;
    return hit;
}

void TouchRouter::process(Engine& engine) {
    Input& in = engine.input();
    in.backPressed_ = std::exchange(in.backQueued_, false);
    in.text_ = std::exchange(in.textQueued_, {});
    in.keys_ = std::exchange(in.keysQueued_, {});
    in.modalBack_ = false;
    if (in.modal) {
        in.modalBack_ = std::exchange(in.backPressed_, false);
        in.text_.clear();
        in.keys_.clear();
    }
    in.touches_.clear();
    bool sawDown = false, sawUp = false;

    for (const PointerEvent& ev : std::exchange(in.queued_, {})) {
        Vec2 delta = ev.canvasPosition - in.pointerPos_;
        in.pointerPos_ = ev.canvasPosition;
        switch (ev.kind) {
            case PointerEvent::Kind::Down: {
                in.held_ = true;
                sawDown = true;
                in.lastPos_ = ev.canvasPosition;
                in.pressed_ = pick(engine, ev.canvasPosition);
                in.hovered_ = in.pressed_;
                Touch t = makeTouch(engine, TouchPhase::Began, ev.canvasPosition, {});
                t.object = in.pressed_;
                in.touches_.push_back(t);
                eachComponent(in.pressed_, [&](Component* c) { c->OnTouchDown(t); });
                break;
            }
            case PointerEvent::Kind::Move: {
                if (!in.held_) break;
                Touch t = makeTouch(engine, TouchPhase::Moved, ev.canvasPosition, delta);
                t.object = in.pressed_;
                if (in.touches_.empty() || in.touches_.back().phase != TouchPhase::Began) in.touches_.push_back(t);
                else in.touches_.back().canvasPosition = ev.canvasPosition;
                if (in.hovered_ && !isUnder(hitObject(engine, ev.canvasPosition), in.hovered_)) {
                    GameObject* left = std::exchange(in.hovered_, nullptr);
                    eachComponent(left, [&](Component* c) { c->OnTouchExit(t); });
                }
                break;
            }
            case PointerEvent::Kind::Up: {
                if (!in.held_) break;
                in.held_ = false;
                sawUp = true;
                Touch t = makeTouch(engine, TouchPhase::Ended, ev.canvasPosition, delta);
                t.object = in.pressed_;
                in.touches_.push_back(t);
                GameObject* pressed = std::exchange(in.pressed_, nullptr);
                in.hovered_ = nullptr;
                eachComponent(pressed, [&](Component* c) { c->OnTouchUp(t); });
                if (pressed && isUnder(hitObject(engine, ev.canvasPosition), pressed))
                    eachComponent(pressed, [&](Component* c) { c->OnTouchUpAsButton(t); });
                break;
            }
        }
    }
    // A held pointer drags every frame, as stroking a pet is measured per frame.
    if (in.held_ && in.pressed_) {
        Vec2 delta = in.pointerPos_ - in.lastPos_;
        Touch t = makeTouch(
            engine, sawDown ? TouchPhase::Began : (delta == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved),
            in.pointerPos_, delta);
        t.object = in.pressed_;
        if (in.touches_.empty()) in.touches_.push_back(t);
        if (!sawDown) eachComponent(in.pressed_, [&](Component* c) { c->OnTouchDrag(t); });
    } else if (in.held_ && in.touches_.empty()) {
        in.touches_.push_back(makeTouch(engine, TouchPhase::Stationary, in.pointerPos_, {}));
    }
    (void)sawUp;
    in.lastPos_ = in.pointerPos_;
}

}  // namespace engine
