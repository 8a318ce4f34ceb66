#include "engine/components/AnimatorComponent.h"

#include <cmath>

#include "engine/components/AnimatorLibrary.h"
#include "engine/core/Log.h"
#include "engine/scene/AnimationStateReader.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void AnimatorComponent::Awake() {
    // The callback holds a plain `this`, which works because animator_ is a member and ends with
    // the component. A Step made before Awake loads the controller but has no callback from here
    // yet.
    animator_.setEventCallback([this](const AnimationEvent& e) { dispatch(e); });
    ensureLoaded();
}

void AnimatorComponent::ensureLoaded() {
    if (triedLoad_) return;
    // Set before the attempt, so a controller that fails to load is tried once and not again on
    // every Step or Play.
    triedLoad_ = true;
    animator_.setSpeed(speed);
    if (!controller.empty()) SetController(controller);
}

bool AnimatorComponent::SetController(std::string name) {
    auto c = AnimatorLibrary::of(engine()).get(name);
    // A failed load returns before anything is changed: the animator goes on with its old
    // controller, and `controller` and loadedName_ keep their values.
    if (!c) {
        log::error("Animator on ", gameObject() ? gameObject()->path() : std::string("?"), ": controller \"", name,
                   "\" did not load; keeping \"", loadedName_, "\"");
        return false;
    }
    // Counts as the load, so a controller chosen in code before the first ensureLoaded is not
    // replaced by a second load from there.
    triedLoad_ = true;
    controller = name;
    loadedName_ = name;
    animator_.setController(std::move(c));
    return true;
}

void AnimatorComponent::Update() { Step(engine().time().deltaTime); }

void AnimatorComponent::Step(float dt) {
    // Lets a caller step the component without waiting for Awake; after the first time this is
    // only a flag test.
    ensureLoaded();
    animator_.update(dt);
}

void AnimatorComponent::SetSpeed(float s) {
    // Zero, negative, NaN and infinite speeds all become 0, so SetSpeed(-2) stores 0 and does not
    // play backwards.
    speed = std::isfinite(s) && s > 0 ? s : 0;
    animator_.setSpeed(speed);
}

bool AnimatorComponent::Play(std::string state, int layer, float t) {
    // The states come from the controller, so it has to be loaded before one can be looked up by
    // name; this matters when another component calls Play ahead of this one's Awake.
    ensureLoaded();
    return animator_.play(state, layer, t);
}
bool AnimatorComponent::CrossFade(std::string state, float d, int layer, float t) {
    ensureLoaded();
    return animator_.crossFade(state, d, layer, t);
}
bool AnimatorComponent::CrossFadeInFixedTime(std::string state, float s, int layer, float t) {
    ensureLoaded();
    return animator_.crossFadeInFixedTime(state, s, layer, t);
}
void AnimatorComponent::SetLayerWeight(int layer, float w) {
    ensureLoaded();
    animator_.setLayerWeight(layer, w);
}
// Unlike HasState, the readers from here to GetNormalizedTime do not trigger a load; they report
// the animator as it stands.
float AnimatorComponent::GetLayerWeight(int layer) { return animator_.layerWeight(layer); }
std::string AnimatorComponent::GetCurrentStateName(int layer) { return std::string(animator_.currentStateName(layer)); }
std::string AnimatorComponent::GetNextStateName(int layer) { return std::string(animator_.nextStateName(layer)); }
bool AnimatorComponent::IsInTransition(int layer) { return animator_.isInTransition(layer); }
float AnimatorComponent::GetNormalizedTime(int layer) { return animator_.normalizedTime(layer); }
bool AnimatorComponent::HasState(std::string state, int layer) {
    ensureLoaded();
    return animator_.hasState(state, layer);
}
int AnimatorComponent::GetLayerIndex(std::string name) { return animator_.layerIndex(name); }

void AnimatorComponent::dispatch(const AnimationEvent& e) {
    GameObject* go = gameObject();
    if (!go) return;
    // Stays a default Value when the event carries no argument.
    Value arg;
    switch (e.argument) {
        case EventArgument::String: arg = Value(e.stringValue); break;
        case EventArgument::Int: arg = Value(e.intValue); break;
        case EventArgument::Float: arg = Value(e.floatValue); break;
        default: break;
    }
    bool handled = false;
    // Copy the list: an operation may add or remove components.
    std::vector<Component*> targets;
    for (auto& c : go->components())
        if (!c->pendingDestroy()) targets.push_back(c.get());
    // There is no early exit: each listed component that has the operation gets the call, and
    // those without it are passed over silently.
    for (Component* c : targets) {
        const ClassInfo* info = c->classInfo();
        const OpInfo* op = info ? info->op(e.function) : nullptr;
        if (!op) continue;
        // Set before the call, so an operation that exists but fails logs its own error and not
        // the "no component" one as well.
        handled = true;
        std::string error;
        // An operation without parameters is called without the event's argument, so an event
        // carrying the integer 3 can still trigger it. Otherwise the operation is handed that
        // single value.
        bool ok = op->args.empty() ? callOperation(*c, e.function, {}, &error)
                                   : callOperation(*c, e.function, std::span<const Value>(&arg, 1), &error);
        if (!ok)
            log::error("animation event \"", e.function, "\" (controller \"", loadedName_, "\", clip \"", e.clip,
                       "\", ", e.time, " s) on ", go->path(), ": ", error);
    }
    if (!handled)
        log::error("animation event \"", e.function, "\" (controller \"", loadedName_, "\", clip \"", e.clip, "\", ",
                   e.time, " s): no component on ", go->path(), " has that operation");
}

namespace {
AnimatorComponent* findAnimator(GameObject* o) {
    if (!o) return nullptr;
    // An animator on the object itself wins over one found among its children.
    if (auto* a = o->GetComponent<AnimatorComponent>()) return a;
    return o->GetComponentInChildren<AnimatorComponent>(true);
}
}  // namespace

void AnimatorComponent::installStateReader() {
    AnimationStateReader::read = [](Component& c, int layer) -> std::optional<std::string> {
        AnimatorComponent* a = findAnimator(c.gameObject());
        if (!a || layer < 0 || layer >= a->layerCount()) return std::nullopt;
        return a->GetCurrentStateName(layer);
    };
    AnimationStateReader::layerIndex = [](Component& c, const std::string& name) {
        AnimatorComponent* a = findAnimator(c.gameObject());
        return a ? a->GetLayerIndex(name) : -1;
    };
}

// These strings are what dispatch matches an event's function against, so renaming one breaks the
// content that uses it, even though the code still compiles.
void AnimatorComponent::Register(ClassBuilder<AnimatorComponent>& b) {
    b.field("controller", &AnimatorComponent::controller);
    b.field("speed", &AnimatorComponent::speed);
    b.op("Play", &AnimatorComponent::Play);
    b.op("CrossFade", &AnimatorComponent::CrossFade);
    b.op("CrossFadeInFixedTime", &AnimatorComponent::CrossFadeInFixedTime);
    b.op("SetLayerWeight", &AnimatorComponent::SetLayerWeight);
    b.op("GetLayerWeight", &AnimatorComponent::GetLayerWeight);
    b.op("GetCurrentStateName", &AnimatorComponent::GetCurrentStateName);
    b.op("GetNextStateName", &AnimatorComponent::GetNextStateName);
    b.op("IsInTransition", &AnimatorComponent::IsInTransition);
    b.op("GetNormalizedTime", &AnimatorComponent::GetNormalizedTime);
    b.op("HasState", &AnimatorComponent::HasState);
    b.op("GetLayerIndex", &AnimatorComponent::GetLayerIndex);
    b.op("SetBool", &AnimatorComponent::SetBool);
    b.op("SetFloat", &AnimatorComponent::SetFloat);
    b.op("SetInteger", &AnimatorComponent::SetInteger);
    b.op("SetTrigger", &AnimatorComponent::SetTrigger);
    b.op("ResetTrigger", &AnimatorComponent::ResetTrigger);
    b.op("GetBool", &AnimatorComponent::GetBool);
    b.op("GetFloat", &AnimatorComponent::GetFloat);
    b.op("GetInteger", &AnimatorComponent::GetInteger);
    b.op("SetSpeed", &AnimatorComponent::SetSpeed);
    // The one entry whose registered name differs from its method's name.
    b.op("SetEnabled", &AnimatorComponent::SetAnimatorEnabled);
    b.op("Rebind", &AnimatorComponent::Rebind);
    b.op("SetController", &AnimatorComponent::SetController);
}

}  // namespace engine
