#include "engine/scene/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Builtins.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Services.h"
#include "engine/scene/TouchRouter.h"

namespace engine {

Engine::Engine(EngineConfig config, Store& store, WallClock& clock)
    : config_(std::move(config)),
      store_(store),
      clock_(clock),
      random_(config_.seed),
      scenes_(*this),
      services_(std::make_unique<Services>()) {
    registerBuiltinComponents();
    current_ = this;
}

Engine::~Engine() {
    // Scenes go first, while current_, the scheduler and the services still work, because teardown
    // callbacks may reach for them.
    scenes_.unloadAll();
    scheduler_.clear();
    services_->clear();
    // Another Engine may have been constructed since and taken over current_; it must stay
    // reachable.
    if (current_ == this) current_ = nullptr;
}

void Engine::noEngine() { throw std::logic_error("no engine is running"); }

// A change of enabled_ or started_ alone does not cause a rebuild. The lists may therefore hold
// disabled components, so walkers test isActiveAndEnabled, and runUpdate prunes the unstarted list
// itself.
const Engine::LiveLists& Engine::liveLists() const {
    if (liveVersion_ == GameObject::hierarchyVersion()) return live_;
    live_.all.clear();
    for (const auto& scene : scenes_.scenes()) {
        if (!scene->isLoaded()) continue;
        for (const auto& root : scene->roots()) root->GetComponentsInChildren<Component>(live_.all, false);
    }
    live_.unstarted.clear();
    live_.update.clear();
    live_.fixedUpdate.clear();
    live_.lateUpdate.clear();
    for (Component* c : live_.all) {
        const ClassInfo* info = c->classInfo();
        if (!c->started_) live_.unstarted.push_back(c);
        // Without class info there is no telling which callbacks the component overrides, so it
        // goes on every per-frame list.
        if (!info || info->hasUpdate) live_.update.push_back(c);
        if (!info || info->hasFixedUpdate) live_.fixedUpdate.push_back(c);
        if (!info || info->hasLateUpdate) live_.lateUpdate.push_back(c);
    }
    liveVersion_ = GameObject::hierarchyVersion();
    return live_;
}

// A copy: the callbacks the caller runs over it may change the hierarchy.
void Engine::collectLive(std::vector<Component*>& out) const { out = liveComponents(); }

void Engine::forEachComponent(const std::function<void(Component&)>& fn) const {
    // Keeps its capacity between calls, so repeated walks need not allocate. The outer call holds
    // the buffer in its own local while fn runs, and the final swap gives it back.
    thread_local std::vector<Component*> list;
    std::vector<Component*> mine;
    mine.swap(list);  // a nested call gets a vector of its own
    collectLive(mine);
    for (auto* c : mine)
        if (c->isActiveAndEnabled()) fn(*c);
    mine.swap(list);
}

// An active-and-enabled match in a later scene beats an inactive one found earlier; the first
// inactive match is only the fallback.
Component* Engine::FirstInstance(std::string_view className) const {
    Component* inactive = nullptr;
    for (const auto& scene : scenes_.scenes()) {
        if (!scene->isLoaded()) continue;
        std::vector<Component*> list;
        for (const auto& root : scene->roots()) root->GetComponentsInChildren<Component>(list, true);
        for (auto* c : list) {
            if (c->pendingDestroy() || c->className() != className) continue;
            if (c->isActiveAndEnabled()) return c;
            if (!inactive) inactive = c;
        }
    }
    return inactive;
}

std::vector<Component*> Engine::AllInstances(std::string_view className) const {
    std::vector<Component*> out, list;
    for (const auto& scene : scenes_.scenes()) {
        if (!scene->isLoaded()) continue;
        list.clear();
        for (const auto& root : scene->roots()) root->GetComponentsInChildren<Component>(list, true);
        for (auto* c : list)
            if (!c->pendingDestroy() && c->className() == className) out.push_back(c);
    }
    return out;
}

GameObject* Engine::FindObject(std::string_view qualified) const {
    // Splits at the first colon: "Main:UI/Play" looks for "UI/Play" in scene "Main". A named scene
    // that is not found gives null, with no search of the others.
    auto colon = qualified.find(':');
    if (colon != std::string_view::npos) {
        Scene* s = scenes_.GetScene(qualified.substr(0, colon));
        return s ? s->Find(qualified.substr(colon + 1)) : nullptr;
    }
    for (const auto& scene : scenes_.scenes())
        if (scene->isLoaded())
            if (auto* o = scene->Find(qualified)) return o;
    return nullptr;
}

// --- lifecycle -------------------------------------------------------------------------------

namespace {
// When callbacks are suppressed f is skipped, yet the caller's flag is already set. The same holds
// after an exception, so a failed Awake or Start is not tried again.
template <typename F> void guarded(Component* c, const char* what, F&& f) {
    if (Engine::hasCurrent() && Engine::current().callbacksSuppressed()) return;
    // A failure in one callback ends that callback only; the frame goes on.
    try {
        f();
    } catch (const std::exception& e) {
        log::error(c->className(), ".", what, " on ", c->gameObject() ? c->gameObject()->path() : "?",
                   " failed: ", e.what());
    }
}
}  // namespace

void Engine::activateSubtree(GameObject* root) {
    if (!root || !root->activeInHierarchy() || root->pendingDestroy()) return;
    // Awake and OnEnable run per object, in hierarchy order, for components that became live.
    std::vector<GameObject*> stack{root};
    // The order is fixed before any callback runs, so children added by an Awake do not disturb
    // the walk.
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        if (!o->activeSelf() || o->pendingDestroy()) continue;
        order.push_back(o);
        // Pushed in reverse so that the first child is popped first. For a root with children A
        // and B, where A has child C, the order is root, A, C, B.
        for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(it->get());
    }
    for (GameObject* o : order) {
        // Copy: Awake may add components.
        std::vector<Component*> comps;
        for (auto& c : o->components()) comps.push_back(c.get());
        for (Component* c : comps) {
            if (c->pendingDestroy()) continue;
            if (!c->awoken_) {
                // Set before the call: if Awake leads back into activateSubtree or
                // enableComponent, it must not run a second time.
                c->awoken_ = true;
                guarded(c, "Awake", [&] { c->Awake(); });
            }
            // Read again after Awake, which may have disabled the component or deactivated its
            // object.
            if (c->enabled_ && !c->onEnableCalled_ && o->activeInHierarchy()) {
                c->onEnableCalled_ = true;
                guarded(c, "OnEnable", [&] { c->OnEnable(); });
            }
        }
    }
}

// Call this after the object has been made inactive; components whose object still counts as
// active are skipped. Delayed calls are left alone, as only destruction cancels them.
void Engine::deactivateSubtree(GameObject* root) {
    if (!root) return;
    std::vector<Component*> list;
    root->GetComponentsInChildren<Component>(list, true);
    for (Component* c : list) {
        if (c->gameObject()->activeInHierarchy()) continue;  // still live (reached through another path)
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            guarded(c, "OnDisable", [&] { c->OnDisable(); });
        }
        scheduler_.stopAll(c);
    }
}

void Engine::enableComponent(Component* c) {
    if (!c->gameObject() || !c->gameObject()->activeInHierarchy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        guarded(c, "Awake", [&] { c->Awake(); });
    }
    // Awake may have turned the component off again, so enabled_ is checked here and not only by
    // the caller.
    if (!c->onEnableCalled_ && c->enabled_) {
        c->onEnableCalled_ = true;
        guarded(c, "OnEnable", [&] { c->OnEnable(); });
    }
}

// Shared by setEnabled and processDestroys. The flag makes it a no-op for a component that never
// had OnEnable or has already had OnDisable. Sequences are not stopped here.
void Engine::disableComponent(Component* c) {
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        guarded(c, "OnDisable", [&] { c->OnDisable(); });
    }
}

void Engine::Destroy(GameObject* o) {
    if (!o || o->pendingDestroy_) return;
    // The mark keeps each object in the queue at most once. The memory stays valid until
    // processDestroys, so code later in the same frame can still hold the pointer.
    o->pendingDestroy_ = true;
    GameObject::hierarchyChanged();
    destroyObjects_.push_back(o);
}

void Engine::Destroy(Component* c) {
    if (!c || c->pendingDestroy_) return;
    c->pendingDestroy_ = true;
    GameObject::hierarchyChanged();
    destroyComponents_.push_back(c);
}

void Engine::collectComponents(GameObject* o, std::vector<Component*>& out) {
    for (auto& c : o->components_) out.push_back(c.get());
    for (auto& ch : o->children_) collectComponents(ch.get(), out);
}

void Engine::destroyNow(GameObject* o) {
    // Every component of the subtree goes with it, also one already asked to go by
    // Destroy(component) and not yet carried out (a scene unloaded in the same frame, the engine's
    // teardown): it hears OnDisable and OnDestroy here and leaves the queue, so nothing it
    // registered elsewhere (a collider in the physics world) outlives it.
    std::vector<Component*> list;
    collectComponents(o, list);
    if (!destroyComponents_.empty())
        std::erase_if(destroyComponents_,
                      [&](Component* c) { return std::find(list.begin(), list.end(), c) != list.end(); });
    for (Component* c : list) {
        if (c->onEnableCalled_) {
            c->onEnableCalled_ = false;
            guarded(c, "OnDisable", [&] { c->OnDisable(); });
        }
    }
    for (Component* c : list) {
        if (c->awoken_) guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
        scheduler_.stopAll(c);
        scheduler_.cancelInvoke(c);
    }
    if (input_.pressed_ && (input_.pressed_ == o || o->Find("") == input_.pressed_)) input_.pressed_ = nullptr;
    for (GameObject* p = input_.pressed_; p; p = p->parent())
        if (p == o) {
            input_.pressed_ = nullptr;
            break;
        }
    for (GameObject* p = input_.textFocus; p; p = p->parent())
        if (p == o) {
            input_.textFocus = nullptr;
            break;
        }
    for (GameObject* p = input_.modal; p; p = p->parent())
        if (p == o) {
            input_.modal = nullptr;
            break;
        }
    input_.hovered_ = nullptr;
    // Detach from the owner; unique_ptr frees the subtree.
    std::unique_ptr<GameObject> holder;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
        for (auto it = v.begin(); it != v.end(); ++it)
            if (it->get() == o) {
                holder = std::move(*it);
                v.erase(it);
                return;
            }
    };
    if (o->parent_) take(o->parent_->children_);
    else if (o->scene_) take(o->scene_->roots_);
    GameObject::hierarchyChanged();
}

void Engine::processDestroys() {
    // Destroys requested by OnDestroy callbacks are handled in the same pass.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (Component* c : comps) {
            disableComponent(c);
            if (c->awoken_) guarded(c, "OnDestroy", [&] { c->OnDestroy(); });
            scheduler_.stopAll(c);
            scheduler_.cancelInvoke(c);
            auto& v = c->gameObject_->components_;
            std::erase_if(v, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            GameObject::hierarchyChanged();
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        // A child whose ancestor is destroyed too goes with it.
        std::vector<GameObject*> tops;
        for (GameObject* o : objs) {
            bool covered = false;
            for (GameObject* p = o->parent(); p; p = p->parent())
                if (std::find(objs.begin(), objs.end(), p) != objs.end()) {
                    covered = true;
                    break;
                }
            if (!covered) tops.push_back(o);
        }
        for (GameObject* o : tops) destroyNow(o);
    }
}

// --- frame loop ------------------------------------------------------------------------------

void Engine::runUpdate() {
    // Start runs once before a component's first Update, for the components live when the
    // phase began (those Start makes live start next frame, as before).
    if (!liveLists().unstarted.empty()) {
        // Start may change the hierarchy and rebuild live_, so the walk needs its own copy.
        frameList_ = live_.unstarted;
        for (Component* c : frameList_) {
            if (!c->started_ && c->isActiveAndEnabled()) {
                c->started_ = true;
                guarded(c, "Start", [&] { c->Start(); });
            }
        }
        // The started leave the list unless Start changed the hierarchy (then it is rebuilt).
        if (liveVersion_ == GameObject::hierarchyVersion())
            std::erase_if(live_.unstarted, [](const Component* c) { return c->started_; });
    }
    // Fetched again because Start may have changed the hierarchy. Components that became live just
    // now are in the list but not started, so the check below holds them back until the next
    // frame.
    frameList_ = liveLists().update;
    for (Component* c : frameList_)
        if (c->started_ && c->isActiveAndEnabled()) guarded(c, "Update", [&] { c->Update(); });
}

void Engine::Frame(double realSeconds) {
    // A negative duration counts as 0, and a long stall is cut to maximumDeltaTime so that game
    // time does not leap.
    float unscaled = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(time_.maximumDeltaTime)));
    time_.unscaledDeltaTime = unscaled;
    // With a timeScale of 0 the accumulator stops growing and no new fixed steps come due, but
    // Update and LateUpdate still run.
    time_.deltaTime = unscaled * time_.timeScale;
    time_.unscaledTime += unscaled;
    time_.time += time_.deltaTime;
    time_.frameCount++;

    // 1. input
    TouchRouter::process(*this);

    // 2. fixed steps: physics, then its trigger callbacks (the physics service does both)
    fixedAccumulator_ += time_.deltaTime;
    int steps = 0;
    // The small tolerance lets a step run when rounding leaves the accumulator just short. With a
    // fixedDeltaTime of 0.02, a deltaTime of 0.05 starting from 0 runs two steps and carries about
    // 0.01 into the next frame.
    while (fixedAccumulator_ >= time_.fixedDeltaTime - 1e-7 && steps < 10) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        time_.fixedTime += time_.fixedDeltaTime;
        time_.inFixedStep = true;
        // Fetched anew for each step, since the previous step's callbacks may have changed the
        // hierarchy.
        frameList_ = liveLists().fixedUpdate;
        for (Component* c : frameList_)
            if (c->started_ && c->isActiveAndEnabled()) guarded(c, "FixedUpdate", [&] { c->FixedUpdate(); });
        if (onFixedStep) onFixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
        ++steps;
    }
    // At the cap the remaining backlog is dropped; carried over, it could keep slow frames running
    // the full ten steps.
    if (steps == 10) fixedAccumulator_ = 0;

    // 3. Update
    runUpdate();
    // 4. timed sequences and delayed calls that are due
    scheduler_.runDue(time_);
    // 5. LateUpdate
    frameList_ = liveLists().lateUpdate;
    // A component that became live during Update has not had Start yet, so it is passed over here
    // too.
    for (Component* c : frameList_)
        if (c->started_ && c->isActiveAndEnabled()) guarded(c, "LateUpdate", [&] { c->LateUpdate(); });
    // 6. render
    if (onRender) onRender();
    // 7. deferred destroys and scene loads
    processDestroys();
    // Destroys requested during the frame are done before pending scene work begins; the second
    // pass takes those requested while that work ran.
    scenes_.processPending();
    processDestroys();
}

void Engine::SetFocus(bool hasFocus) {
    if (focus_ == hasFocus) return;
    focus_ = hasFocus;
    collectLive(frameList_);
    auto list = frameList_;
    // Only started components hear it: one that has not started has not loaded its state yet,
    // and saving on focus loss would write its defaults over the player's save.
    for (Component* c : list)
        if (c->started_ && c->isActiveAndEnabled())
            guarded(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(hasFocus); });
}

// Components hear the callback before quitRequested_ is set, so during it the flag still tells
// whether the game had asked to quit.
void Engine::Quit() {
    collectLive(frameList_);
    auto list = frameList_;
    for (Component* c : list)
        if (c->started_ && c->isActiveAndEnabled()) guarded(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    quitRequested_ = true;
}

GameObject* Engine::Instantiate(const ObjectTemplate& tmpl, GameObject* parent) {
    if (!tmpl.definition) {
        log::error("Instantiate: empty template");
        return nullptr;
    }
    // A parent decides the scene, even when another scene is active; only a parentless instance
    // goes to the active one.
    Scene* scene = parent ? parent->scene() : scenes_.activeScene();
    if (!scene) {
        log::error("Instantiate: no scene to put \"", tmpl.name, "\" in");
        return nullptr;
    }
    // A template that names no scene passes the target scene's file in its place.
    return SceneLoader::instantiate(*scene, *tmpl.definition, parent, tmpl.scene ? tmpl.scene->file : scene->file,
                                    "templates." + tmpl.name);
}

}  // namespace engine
