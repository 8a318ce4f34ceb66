#include "game/bath/DragSoap.h"

#include <algorithm>

#include "engine/components/AnimatorComponent.h"
#include "engine/scene/Engine.h"
#include "game/bath/BathRoomManager.h"
#include "game/bath/DragShower.h"
#include "game/core/Motion.h"
#include "game/home/ArrangManager.h"

using namespace engine;

namespace {
constexpr float kReturnSpeed = 10;     // world units per second back to the holder
constexpr float kTurnRate = 10;        // interpolation factor per second toward Watch's turn
constexpr float kRimBandPixels = 447;  // canvas pixels from the bottom: the band where the rim holds
constexpr float kCanvasHeight = 1920;
// The look rotation's x and y, in degrees, as the soap's tilt: the scales the soap is turned by.
constexpr float kTiltX = 100, kTiltY = 250;
// The world is flat, so a turn about y shows as a lean: this much of it goes into z.
constexpr float kLeanFromY = -0.12f;
}  // namespace

void DragSoap::Awake() {
    if (!instance) instance = this;
}

void DragSoap::OnDestroy() {
    if (instance == this) instance = nullptr;
    Drag = false;
}

void DragSoap::Start() {
    startPos = gameObject()->transform.position;
    ChangeSoap();
}

void DragSoap::ChangeSoap() {
    GameObject* holder = gameObject()->child(0);
    SoapIt = nullptr;
    if (!holder) return;
    for (auto& c : holder->children())
        if (!c->pendingDestroy()) {
            SoapIt = c.get();
            break;
        }
}

bool DragSoap::answers() const { return !ArrangManager::ISTUTORIAL || BathRoomManager::counteroftutsteps == 0; }

void DragSoap::OnTouchDown(const Touch&) {
    if (!answers()) return;
    ChangeSoap();
    held_ = true;
    Drag = true;
    // A soap caught on its way back keeps its holder's place as its rest.
    if (!canback) startPos = gameObject()->transform.position;
    canback = false;
    if (SoapShadow) SoapShadow->CrossFadeInFixedTime("Hide", 0.2f, AnimatorComponent::kBaseLayer, 0);
}

void DragSoap::faceWatch(float blend) {
    if (!SoapIt || !Watch) return;
    Vec2 p = gameObject()->worldPosition();
    Vec2 w = Watch->worldPosition();
    auto q = motion::lookRotation({w.x - p.x, w.y - p.y, camDistance});
    Vec3 want{kTiltX * q[0], kTiltY * q[1], kLeanFromY * kTiltY * q[1]};
    Vec3& r = SoapIt->transform.rotation;
    r = r + (want - r) * std::clamp(blend, 0.f, 1.f);
}

void DragSoap::OnTouchDrag(const Touch& t) {
    if (!held_) return;
    faceWatch(1);
    Vec2 world = t.worldPosition;
    bool fingerLow = kCanvasHeight - t.canvasPosition.y <= kRimBandPixels;
    if (LimitPos && fingerLow) world.y = std::max(world.y, LimitPos->worldPosition().y);
    gameObject()->setWorldPosition(world);
}

void DragSoap::OnTouchUp(const Touch&) {
    if (!held_) return;
    held_ = false;
    Drag = false;
    canback = true;
    if (SoapShadow) SoapShadow->CrossFadeInFixedTime("Unhide", 0.4f, AnimatorComponent::kBaseLayer, 0);
    if (ArrangManager::ISTUTORIAL && DragShower::instance && DragShower::instance->Checkisactive() &&
        BathRoomManager::instance)
        BathRoomManager::instance->TutorialStep(1);
}

void DragSoap::OnTriggerEnter(GameObject* other) {
    if (other && other->tag == "Bubble" && Bubbles) Bubbles->SetActive(true);
}

void DragSoap::Update() {
    if (!canback) return;
    if (!SoapIt || SoapIt->pendingDestroy()) ChangeSoap();
    float dt = engine().time().deltaTime;
    Transform& tr = gameObject()->transform;
    tr.position = motion::moveTowards(tr.position, startPos, kReturnSpeed * dt);
    faceWatch(kTurnRate * dt);
    if (tr.position == startPos) canback = false;
}

void DragSoap::Register(ClassBuilder<DragSoap>& b) {
    b.staticField("Drag", &DragSoap::Drag);
    b.field("camDistance", &DragSoap::camDistance);
    b.field("startPos", &DragSoap::startPos);
    b.field("canback", &DragSoap::canback);
    b.field("LimitPos", &DragSoap::LimitPos);
    b.field("Watch", &DragSoap::Watch);
    b.field("SoapShadow", &DragSoap::SoapShadow);
    b.field("Bubbles", &DragSoap::Bubbles);
    b.field("SoapIt", &DragSoap::SoapIt);
    b.op("ChangeSoap", &DragSoap::ChangeSoap);
    b.reset([] {
        instance = nullptr;
        Drag = false;
    });
}

ZUZU_REGISTER_COMPONENT(DragSoap)
