#include "game/rewards/DragBall.h"

#include <cmath>

#include "engine/components/AnimatorComponent.h"
#include "engine/scene/Engine.h"
#include "game/rewards/Roulette.h"
#include "game/services/GameSounds.h"

using namespace engine;

namespace {
constexpr float kFastSpeed = 380;     // degrees per second, until the wheel nears its stop
constexpr float kSlowDownFrom = 650;  // degrees short of the stop where it starts to slow
constexpr float kSlowDownRate = 110;  // degrees per second, each second
constexpr float kCreepSpeed = 22;     // the slowest it gets, degrees per second
constexpr float kStopBelow = 219;     // a new stop lies up to this far before the last one
constexpr float kStopAbove = 271;     // and up to this far beyond it
constexpr UiSound kTickSound = UiSound::Tick;
constexpr UiSound kStopSound = UiSound::Pop;

// An angle in degrees brought into (-180, 180].
float wrap180(float a) {
    a = std::fmod(a, 360.f);
    if (a > 180) a -= 360;
    if (a <= -180) a += 360;
    return a;
}
}  // namespace

void DragBall::Awake() {
    segments_.clear();
    if (Table) Table->GetComponentsInChildren<Roulette>(segments_, true);
}

void DragBall::OnEnable() {
    // 1. A shown wheel stands still at its start, lit, with its spin button.
    if (Lights) Lights->Play("Start", AnimatorComponent::kBaseLayer, 0);
    currRotation = 0;
    decreaseSpeed = 0;
    startRotating = false;
    rotateFinished = false;
    swiped_ = 0;
    if (Table) Table->transform.rotation.z = 0;
    if (SpinBtn) SpinBtn->SetActive(true);
    roull = segmentUnderPointer();
    if (roull) {
        RoomSelect = roull->Room;
        AssetRoom = roull->Class;
        value = roull->value;
    }
}

void DragBall::startSpinning() {
    // 2. One spin per showing: the button goes and a stop is drawn near the last one.
    if (startRotating || rotateFinished) return;
    if (Lights) Lights->CrossFadeInFixedTime("Loop", 0.1f, AnimatorComponent::kBaseLayer, 0);
    startRotating = true;
    spinRotation = engine().random().range(spinRotation - kStopBelow, spinRotation + kStopAbove);
    if (SpinBtn) SpinBtn->SetActive(false);
}

void DragBall::OnTouchDown(const Touch&) { swiped_ = 0; }

void DragBall::OnTouchDrag(const Touch& t) {
    // A flick across the wheel spins it like its button does.
    swiped_ += std::hypot(t.deltaPosition.x, t.deltaPosition.y);
    if (swiped_ >= swipeToSpin && SpinBtn && SpinBtn->activeInHierarchy()) startSpinning();
}

Roulette* DragBall::segmentUnderPointer() const {
    Roulette* best = nullptr;
    float bestGap = 1e9f;
    for (Roulette* s : segments_) {
        // A segment at angle a on the wheel stands at a + currRotation on screen; the pointer
        // is at 0, the top.
        float gap = std::fabs(wrap180(s->gameObject()->transform.rotation.z + currRotation));
        if (gap < bestGap) {
            bestGap = gap;
            best = s;
        }
    }
    return best;
}

void DragBall::pass(Roulette* segment) {
    // 4. The pointer ticks over each segment, and the result follows the last one passed.
    roull = segment;
    if (Anim) Anim->Play("ArrowClick", AnimatorComponent::kBaseLayer, 0);
    gamesounds::click(kTickSound);
    RoomSelect = segment->Room;
    AssetRoom = segment->Class;
    value = segment->value;
}

void DragBall::Update() {
    if (!startRotating) return;
    // 3. Full speed while far from the stop, then slowing to a creep.
    const float dt = engine().time().deltaTime;
    if (spinRotation - currRotation > kSlowDownFrom) decreaseSpeed = kFastSpeed;
    else if (decreaseSpeed > kCreepSpeed) decreaseSpeed = std::max(kCreepSpeed, decreaseSpeed - kSlowDownRate * dt);
    currRotation += decreaseSpeed * dt;
    if (currRotation >= spinRotation) currRotation = spinRotation;
    if (Table) Table->transform.rotation.z = std::fmod(currRotation, 360.f);
    if (Roulette* s = segmentUnderPointer(); s && s != roull) pass(s);
    if (currRotation >= spinRotation) {
        rotateFinished = true;
        startRotating = false;
        StartSequence(Reveal());
    }
}

Sequence DragBall::Reveal() {
    // 5. The stop rings out, the lights settle, and a moment later the prize is taken.
    gamesounds::click(kStopSound);
    if (Lights) Lights->CrossFadeInFixedTime("End", 0.05f, AnimatorComponent::kBaseLayer, 0);
    co_await WaitForSeconds(1.05);
    PrizeTaken.Invoke(islivingroullete);
    co_await WaitForSeconds(0.1);
    decreaseSpeed = 0;
}

void DragBall::Register(ClassBuilder<DragBall>& b) {
    b.field("Table", &DragBall::Table);
    b.field("SpinBtn", &DragBall::SpinBtn);
    b.field("Lights", &DragBall::Lights);
    b.field("Anim", &DragBall::Anim);
    b.field("spinRotation", &DragBall::spinRotation);
    b.field("decreaseSpeed", &DragBall::decreaseSpeed);
    b.field("currRotation", &DragBall::currRotation);
    b.field("startRotating", &DragBall::startRotating);
    b.field("rotateFinished", &DragBall::rotateFinished);
    b.field("islivingroullete", &DragBall::islivingroullete);
    b.field("swipeToSpin", &DragBall::swipeToSpin);
    b.staticField("RoomSelect", &DragBall::RoomSelect);
    b.staticField("AssetRoom", &DragBall::AssetRoom);
    b.staticField("value", &DragBall::value);
    b.op("startSpinning", &DragBall::startSpinning);
    b.reset([] {
        PrizeTaken.RemoveAllListeners();
        RoomSelect = 0;
        AssetRoom = 0;
        value = 0;
    });
}

ZUZU_REGISTER_COMPONENT(DragBall)
