#include "game/core/IntroAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {
constexpr float kPi = 3.14159265f;

// Timeline of "Intro", seconds.
constexpr float kDropEnd = 0.8f;      // the box has landed
constexpr float kWobbleEnd = 1.6f;    // two wobbles, as if something inside moves
constexpr float kLidEnd = 2.0f;       // the lid has flown off, the stars are out
constexpr float kPetEnd = 2.6f;       // the pet has popped up
constexpr float kIntroLength = 3.4f;  // a breath to look at it before the end hook
constexpr float kOutroLength = 0.8f;

float unitClamp(float t) { return std::clamp(t, 0.f, 1.f); }
float easeOutCubic(float t) { return 1 - std::pow(1 - unitClamp(t), 3.f); }
float easeInCubic(float t) { return std::pow(unitClamp(t), 3.f); }
// Overshoots a little and settles: the soft pop of things appearing.
float easeOutBack(float t) {
    t = unitClamp(t);
    const float c1 = 1.70158f, c3 = c1 + 1;
    return 1 + c3 * std::pow(t - 1, 3.f) + c1 * std::pow(t - 1, 2.f);
}
// A ball dropped on the floor: lands at 1 and bounces twice, lower each time.
float easeOutBounce(float t) {
    t = unitClamp(t);
    const float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) return t -= 1.5f / d1, n1 * t * t + 0.75f;
    if (t < 2.5 / d1) return t -= 2.25f / d1, n1 * t * t + 0.9375f;
    return t -= 2.625f / d1, n1 * t * t + 0.984375f;
}
float phase(float t, float from, float to) { return unitClamp((t - from) / (to - from)); }
}  // namespace

float IntroAnimation::lengthOf(const std::string& s) {
    if (s == "Intro") return kIntroLength;
    if (s == "IntroEnd") return kOutroLength;
    if (s == "Idle") return 0;
    return 0;
}

void IntroAnimation::Awake() {
    auto keep = [this](GameObject* o) {
        if (o) rest_.push_back({o, o->transform.position, o->transform.scale});
    };
    keep(box);
    keep(lid);
    keep(pet);
    for (GameObject* s : stars) keep(s);
}

void IntroAnimation::Start() {
    if (!playOnStart.empty()) Play(playOnStart);
}

const IntroAnimation::Rest* IntroAnimation::restOf(const GameObject* o) const {
    for (const Rest& r : rest_)
        if (r.object == o) return &r;
    return nullptr;
}

void IntroAnimation::place(GameObject* o, Vec2 offset, Vec2 scale) {
    const Rest* r = o ? restOf(o) : nullptr;
    if (!r) return;
    o->transform.position = {r->position.x + offset.x, r->position.y + offset.y, r->position.z};
    o->transform.scale = {r->scale.x * scale.x, r->scale.y * scale.y, r->scale.z};
}

void IntroAnimation::Play(std::string stateName) {
    if (stateName != "Intro" && stateName != "IntroEnd" && stateName != "Idle") {
        log::error("IntroAnimation on ", gameObject()->path(), ": no state \"", stateName, "\"");
        return;
    }
    if (running_) StopSequence(running_);
    running_ = 0;
    state = stateName;
    if (stateName == "Intro") running_ = StartSequence(intro());
    else if (stateName == "IntroEnd") running_ = StartSequence(outro());
}

void IntroAnimation::pose(float t) {
    // The box falls and bounces, then squashes and sways while something inside stirs.
    float fall = 1 - easeOutBounce(phase(t, 0, kDropEnd));
    float w = phase(t, kDropEnd, kWobbleEnd);
    float sway = std::sin(w * 4 * kPi) * (1 - w);
    float squash = 0.07f * std::sin(w * 4 * kPi) * (1 - w);
    // A last squeeze just before the lid pops.
    float squeeze = t > kWobbleEnd - 0.15f && t < kWobbleEnd + 0.1f
                        ? 0.08f * std::sin(phase(t, kWobbleEnd - 0.15f, kWobbleEnd + 0.1f) * kPi)
                        : 0.f;
    Vec2 boxOffset{sway * 18, -fall * dropHeight};
    Vec2 boxScale{1 + squash + squeeze, 1 - squash - squeeze};
    place(box, boxOffset, boxScale);

    // The lid rides on the box, then flies up and away, shrinking.
    float l = phase(t, kWobbleEnd, kLidEnd);
    float lidUp = easeOutCubic(l) * 420;
    float lidSide = easeOutCubic(l) * 180;
    float lidScale = 1 - 0.45f * easeOutCubic(l);
    place(lid, {boxOffset.x + lidSide, boxOffset.y - lidUp}, {boxScale.x * lidScale, lidScale});

    // Stars burst from the box's centre to their places, one after the other.
    const Rest* boxRest = restOf(box);
    for (size_t i = 0; i < stars.size(); ++i) {
        const Rest* r = restOf(stars[i]);
        if (!r) continue;
        float start = kWobbleEnd + 0.05f * static_cast<float>(i);
        float s = phase(t, start, start + 0.45f);
        float e = easeOutBack(s);
        Vec2 from =
            boxRest ? Vec2{boxRest->position.x - r->position.x, boxRest->position.y - r->position.y} : Vec2{0, 0};
        // A gentle twinkle once they are out.
        float tw = s >= 1 ? 1 + 0.12f * std::sin((t - start) * 2 * kPi * 1.3f + static_cast<float>(i)) : 1;
        place(stars[i], {from.x * (1 - e), from.y * (1 - e)}, {e * tw, e * tw});
    }

    // The pet pops up out of the box, overshooting a little, then breathes.
    float p = phase(t, kLidEnd - 0.1f, kPetEnd);
    float pop = easeOutBack(p);
    float breathe = t > kPetEnd ? 0.03f * std::sin((t - kPetEnd) * 2 * kPi * 1.2f) : 0;
    float rise = (1 - easeOutCubic(p)) * 140;
    place(pet, {0, rise}, {pop * (1 + breathe), pop * (1 - breathe)});
}

void IntroAnimation::outroPose(float t) {
    float u = unitClamp(t / kOutroLength);
    float away = easeInCubic(u);
    place(box, {0, away * 700}, {1 - away, 1 - away});
    // The lid already flew off in "Intro"; it leaves from there.
    place(lid, {180, -420 - away * 400}, {0.55f * (1 - away), 0.55f * (1 - away)});
    for (GameObject* s : stars) place(s, {0, 0}, {1 - easeOutCubic(u), 1 - easeOutCubic(u)});
    place(pet, {0, -easeOutBack(u) * petRise}, {1, 1});
}

Sequence IntroAnimation::intro() {
    double t0 = engine().time().time;
    for (;;) {
        float t = static_cast<float>(engine().time().time - t0);
        pose(std::min(t, kIntroLength));
        if (t >= kIntroLength) break;
        co_await NextFrame{};
    }
    running_ = 0;
    invokeAll(onIntroEnd);
}

Sequence IntroAnimation::outro() {
    double t0 = engine().time().time;
    for (;;) {
        float t = static_cast<float>(engine().time().time - t0);
        outroPose(std::min(t, kOutroLength));
        if (t >= kOutroLength) break;
        co_await NextFrame{};
    }
    running_ = 0;
}

void IntroAnimation::Register(ClassBuilder<IntroAnimation>& b) {
    b.field("box", &IntroAnimation::box);
    b.field("lid", &IntroAnimation::lid);
    b.field("pet", &IntroAnimation::pet);
    b.field("stars", &IntroAnimation::stars);
    b.field("onIntroEnd", &IntroAnimation::onIntroEnd);
    b.field("playOnStart", &IntroAnimation::playOnStart);
    b.field("dropHeight", &IntroAnimation::dropHeight);
    b.field("petRise", &IntroAnimation::petRise);
    b.field("state", &IntroAnimation::state);
    b.op("Play", &IntroAnimation::Play);
}

ZUZU_REGISTER_COMPONENT(IntroAnimation)
