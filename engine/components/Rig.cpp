#include "engine/components/Rig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
struct PropName {
    const char* name;
    int prop;
};
// Table of "Target.prop" suffixes; slot props come after a ':'.
constexpr PropName kObjectProps[] = {{"x", 0},      {"y", 1},     {"rotation", 2}, {"scaleX", 3},
                                     {"scaleY", 4}, {"scale", 5}, {"visible", 6},  {"alpha", 7}};
constexpr PropName kSlotProps[] = {{"alpha", 8}, {"hue", 9}};

// Tests all direct children before going deeper, so a child named "Head" wins over one nested in
// an earlier sibling. Deeper down, the first branch with a match wins.
GameObject* findByName(GameObject* root, std::string_view name) {
    for (auto& c : root->children())
        if (c->name == name) return c.get();
    for (auto& c : root->children())
        if (auto* f = findByName(c.get(), name)) return f;
    return nullptr;
}
}  // namespace

void Rig::Start() {
    for (GameObject* o = gameObject(); o && !animator; o = o->parent()) animator = o->GetComponent<AnimatorComponent>();
    Apply();
}

void Rig::LateUpdate() { Apply(); }

bool Rig::resolve(const std::string& channel, Binding& b) {
    size_t dot = channel.rfind('.');
    if (dot == std::string::npos) return false;
    std::string target = channel.substr(0, dot), prop = channel.substr(dot + 1);
    size_t colon = target.find(':');
    bool slot = colon != std::string::npos;
    if (slot) {
        b.slot = target.substr(colon + 1);
        target = target.substr(0, colon);
    }
    for (auto& p : slot ? std::span<const PropName>(kSlotProps) : std::span<const PropName>(kObjectProps))
        if (prop == p.name) b.prop = static_cast<Prop>(p.prop);
    if (b.prop == Prop::None) return false;
    GameObject* self = gameObject();
    b.target = target.empty()                          ? self
               : target.find('/') != std::string::npos ? self->Find(target)
                                                       : findByName(self, target);
    if (!b.target) return false;
    if (slot || b.prop == Prop::Alpha) {
        b.sprite = b.target->GetComponent<SpriteRenderer>();
        if (!b.sprite) return false;
    }
    return true;
}

float Rig::read(const Binding& b) const {
    const Transform& t = b.target->transform;
    switch (b.prop) {
        case Prop::X: return t.position.x;
        case Prop::Y: return t.position.y;
        case Prop::Rotation: return t.rotation.z;
        case Prop::ScaleX:
        case Prop::Scale: return t.scale.x;
        case Prop::ScaleY: return t.scale.y;
        case Prop::Visible: return b.target->activeSelf() ? 1.f : 0.f;
        case Prop::Alpha: return b.sprite->color.a;
        case Prop::SlotAlpha: return b.sprite->material(b.slot)->color.a;
        case Prop::SlotHue: return b.sprite->material(b.slot)->hueShift;
        default: return 0;
    }
}

float Rig::restValue(Prop p, float bind) {
    switch (p) {
        case Prop::X:
        case Prop::Y:
        case Prop::Rotation:
        case Prop::SlotHue: return 0;
        case Prop::ScaleX:
        case Prop::ScaleY:
        case Prop::Scale: return 1;
        default: return bind;
    }
}

void Rig::write(Binding& b, float channel) {
    if (!std::isfinite(channel)) return;
    b.last = channel;
    float v = channel;
    switch (b.prop) {
        case Prop::X:
        case Prop::Y:
        case Prop::Rotation:
        case Prop::SlotHue: v = b.bind + channel; break;
        case Prop::ScaleX:
        case Prop::ScaleY:
        case Prop::Scale: v = b.bind * channel; break;
        default: break;
    }
    Transform& t = b.target->transform;
    switch (b.prop) {
        case Prop::X: t.position.x = v; break;
        case Prop::Y: t.position.y = v; break;
        case Prop::Rotation: t.rotation.z = v; break;
        case Prop::ScaleX: t.scale.x = v; break;
        case Prop::ScaleY: t.scale.y = v; break;
        case Prop::Scale: t.scale.x = t.scale.y = v; break;
        case Prop::Visible:
            if ((v > 0.5f) != b.target->activeSelf()) b.target->SetActive(v > 0.5f);
            break;
        case Prop::Alpha: b.sprite->color.a = std::clamp(v, 0.f, 1.f); break;
        case Prop::SlotAlpha: b.sprite->material(b.slot)->color.a = std::clamp(v, 0.f, 1.f); break;
        case Prop::SlotHue: b.sprite->material(b.slot)->hueShift = v; break;
        default: break;
    }
}

void Rig::bindNew() {
    if (!animator) return;
    Animator& a = animator->animator();
    const auto& names = a.channelNames();
    // The counter also moves past names that fail to resolve, so they are not tried again.
    for (; seenChannels_ < names.size(); ++seenChannels_) {
        Binding b;
        b.channel = static_cast<int>(seenChannels_);
        if (!resolve(names[seenChannels_], b)) {
            log::error("Rig on ", gameObject()->path(), ": channel \"", names[seenChannels_],
                       "\" names no object, sprite or property here (controller \"", animator->controllerName(), "\")");
            continue;
        }
        b.bind = read(b);
        b.last = restValue(b.prop, b.bind);
        a.setDefaultValue(b.channel, b.last);
        bindings_.push_back(std::move(b));
    }
}

void Rig::Apply() {
    if (!animator) return;
    bindNew();
    const Animator& a = animator->animator();
    auto pose = a.pose();
    for (auto& b : bindings_) {
        if (b.fresh) {
            // Its pose value was computed before the bind value existed; from the next update on it is real.
            b.fresh = false;
            continue;
        }
        float v = pose[b.channel];
        // Compares with the last applied channel value, not the property, so a value set by game
        // code stays until the channel moves. Since last changes only in write, tiny steps add up
        // until they pass the threshold. NaN fails this test; infinity passes it and write rejects
        // it.
        if (std::fabs(v - b.last) > 1e-6f) write(b, v);
    }
}

void Rig::SetSlotAlpha(std::string slot, float alpha) {
    // NaN would pass through std::clamp, so it is stopped here.
    if (!std::isfinite(alpha)) return;
    std::vector<SpriteRenderer*> sprites;
    gameObject()->GetComponentsInChildren<SpriteRenderer>(sprites, true);
    for (auto* s : sprites) s->material(slot)->color.a = std::clamp(alpha, 0.f, 1.f);
}

void Rig::Register(ClassBuilder<Rig>& b) {
    b.field("animator", &Rig::animator);
    b.op("SetSlotAlpha", &Rig::SetSlotAlpha);
}

}  // namespace engine
