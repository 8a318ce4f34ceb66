#include "game/makeup/DragMakeUp.h"

#include <algorithm>
#include <cmath>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/TouchArea.h"
#include "game/core/CharacterManager.h"
#include "game/core/Motion.h"
#include "game/core/TutorialManager.h"
#include "game/home/ArrangManager.h"
#include "game/makeup/MakeUpManager.h"

using namespace engine;
using motion::lookRotation;
using motion::moveTowards;

namespace {
constexpr int kRemover = 4;
constexpr int kRaisedOrder = 4;       // drawn above the tray while held
constexpr float kHeldGrowth = 1.25f;  // held brushes grow to this times their tray scale
constexpr float kGrowSpeed = 0.25f;   // scale units per second while held
constexpr float kReturnSpeed = 5;     // world units (and scale units) per second back to the tray
constexpr float kTurnRate = 12;       // fraction of the way per second toward the rest rotation
// The collision layer of the pet's face surface ("Terrain" in the studio's scene), where a
// stroke's sparkle lands.
constexpr int kTerrainLayer = 8;
constexpr float kSparkleSeconds = 0.6f;  // how long a stroke's sparkle shows
// The tutorial step each class's first stroke completes.
constexpr int kTutorialSteps[] = {12, 13, 14, 15};

AnimatorComponent* petAnimator() {
    CharacterManager* pet = CharacterManager::instance;
    return pet ? pet->CharAnim : nullptr;
}

// The pet's layers the brushes drive, looked up by name in its controller.
int makeupLayer() {
    return CharacterManager::instance ? CharacterManager::instance->layerIndex(CharacterManager::PetLayer::Makeup) : -1;
}
void focusWeight(float w) {
    if (CharacterManager::instance) CharacterManager::instance->setLayerWeight(CharacterManager::PetLayer::Focus, w);
}

}  // namespace

void DragMakeUp::Awake() {
    img1 = gameObject()->GetComponent<SpriteRenderer>();
    for (auto& child : gameObject()->children())
        if (auto* r = child->GetComponent<SpriteRenderer>()) {
            img2 = r;
            break;
        }
    MainColl = gameObject()->GetComponent<TouchArea>();
    int tip = ClassOfObject == kRemover ? 0 : 1;
    if (tip < gameObject()->childCount()) DragColl = gameObject()->children()[tip].get();
}

void DragMakeUp::Start() {
    StartPos = gameObject()->transform.position;
    StartScale = gameObject()->transform.scale;
    if (DragColl) DragColl->SetActive(false);
    started_ = true;
}

void DragMakeUp::CheckIsBuyed(int i) {
    isBuyed = i != 0;
    if (MainColl) MainColl->setEnabled(isBuyed);
}

void DragMakeUp::setWorldPosition(Vec2 world) {
    GameObject* parent = gameObject()->parent();
    Vec2 local = parent ? parent->localToWorld().inverse().apply(world) : world;
    gameObject()->transform.position.x = local.x;
    gameObject()->transform.position.y = local.y;
}

void DragMakeUp::OnTouchDown(const Touch& t) {
    WhatSelected = Counter;
    Drag = true;
    if (!isBuyed) return;
    if (DragColl) DragColl->SetActive(true);
    click = true;
    screenPoint = {t.canvasPosition.x, t.canvasPosition.y, 0};
    Vec2 here = gameObject()->worldPosition();
    offset = {here.x - t.worldPosition.x, here.y - t.worldPosition.y, 0};
    if (img1) img1->sortingOrder += kRaisedOrder;
    if (img2) img2->sortingOrder += kRaisedOrder;
    AnimatorComponent* anim = petAnimator();
    if (!anim) return;
    if (ClassOfObject == 0 || ClassOfObject == 3) {
        focusWeight(1);
        anim->SetFloat("BlinkEffect", 1);
    }
    if (ClassOfObject == 0 && anim->GetCurrentStateName(makeupLayer()) != "Lip2") anim->Play("Lip2", makeupLayer(), 0);
}

void DragMakeUp::playSide(const char* right, const char* left, float x) {
    AnimatorComponent* anim = petAnimator();
    if (!anim) return;
    // The face's middle is x = 0: a brush on the left half of the screen paints the pet's right.
    const char* state = x <= 0 ? right : left;
    std::string current = anim->GetCurrentStateName(makeupLayer());
    if (current == state || anim->IsInTransition(makeupLayer())) return;
    anim->CrossFadeInFixedTime(state, current == "NormalState" ? 0.01f : 0.3f, makeupLayer(), 0);
}

void DragMakeUp::OnTouchDrag(const Touch& t) {
    if (!isBuyed || !click) return;
    if (AnimatorComponent* anim = petAnimator()) anim->SetBool("ToNormalMakeUp", false);
    setWorldPosition({t.worldPosition.x + offset.x, t.worldPosition.y + offset.y});
    // Turn the brush toward the face: the look rotation's quaternion, scaled into a tilt.
    if (MakeUpManager* m = MakeUpManager::instance; m && m->LookAtObject) {
        Vec2 p = gameObject()->worldPosition();
        Vec2 target = m->LookAtObject->worldPosition();
        auto q = lookRotation({target.x - p.x / 1.1f, target.y - p.y / 1.1f, -10.f});
        gameObject()->transform.rotation = {q[0] * -40, q[1] * 40, q[2] * -100};
    }
    float x = gameObject()->worldPosition().x;
    switch (ClassOfObject) {
        case 1: playSide("EyeR", "EyeL", x); break;
        case 2: playSide("EyeLeshR", "EyeLeshL", x); break;
        case 3: playSide("CheakR", "CheakL", x); break;
        default: break;
    }
}

void DragMakeUp::OnTouchUp(const Touch& t) {
    PlayerPrefs::Save();
    Drag = false;
    if (isBuyed && click) {
        click = false;
        if (img1) img1->sortingOrder -= kRaisedOrder;
        if (img2) img2->sortingOrder -= kRaisedOrder;
        if (DragColl) DragColl->SetActive(false);
        if (AnimatorComponent* anim = petAnimator()) {
            anim->SetBool("ToNormalMakeUp", true);
            anim->CrossFadeInFixedTime("After", 0.02f, makeupLayer(), 0);
            focusWeight(0);
            anim->SetFloat("BlinkEffect", 0);
        }
    }
    if (ArrangManager::ISTUTORIAL && ClassOfObject >= 0 && ClassOfObject < 4) {
        if (TutorialManager::instance) TutorialManager::instance->Step(kTutorialSteps[ClassOfObject]);
    }
    // A sparkle where the stroke ended on the pet's face: the point under the finger, looked up
    // on the face's own layer.
    CharacterManager* pet = CharacterManager::instance;
    if (!pet || !pet->MakeupEffect) return;
    PhysicsWorld* world = PhysicsWorld::find(engine());
    if (!world || !world->overlapPoint(t.worldPosition, 1u << kTerrainLayer)) return;
    pet->MakeupEffect->SetActive(false);
    GameObject* parent = pet->MakeupEffect->parent();
    Vec2 local = parent ? parent->localToWorld().inverse().apply(t.worldPosition) : t.worldPosition;
    pet->MakeupEffect->transform.position.x = local.x;
    pet->MakeupEffect->transform.position.y = local.y;
    pet->MakeupEffect->SetActive(true);
    // The sparkle plays once: it goes out by itself, unless a new stroke restarted it.
    StopSequence(sparkle_);
    sparkle_ = StartSequence([](GameObject* effect) -> Sequence {
        co_await WaitForSeconds(kSparkleSeconds);
        effect->SetActive(false);
    }(pet->MakeupEffect));
}

void DragMakeUp::Update() {
    if (!started_) return;
    float dt = engine().time().deltaTime;
    Transform& tr = gameObject()->transform;
    if (click) {
        Vec3 grown{StartScale.x * kHeldGrowth, StartScale.y * kHeldGrowth, StartScale.z * kHeldGrowth};
        tr.scale = moveTowards(tr.scale, grown, kGrowSpeed * dt);
        return;
    }
    tr.position = moveTowards(tr.position, StartPos, kReturnSpeed * dt);
    tr.scale = moveTowards(tr.scale, StartScale, kReturnSpeed * dt);
    float rest = 0;
    if (MakeUpManager* m = MakeUpManager::instance; m && m->LookAtObject) rest = m->LookAtObject->transform.rotation.z;
    float k = std::clamp(kTurnRate * dt, 0.f, 1.f);
    tr.rotation.x += (0 - tr.rotation.x) * k;
    tr.rotation.y += (0 - tr.rotation.y) * k;
    tr.rotation.z += (rest - tr.rotation.z) * k;
}

void DragMakeUp::Register(ClassBuilder<DragMakeUp>& b) {
    b.field("screenPoint", &DragMakeUp::screenPoint);
    b.field("offset", &DragMakeUp::offset);
    b.field("StartPos", &DragMakeUp::StartPos);
    b.field("StartScale", &DragMakeUp::StartScale);
    b.field("click", &DragMakeUp::click);
    b.field("img1", &DragMakeUp::img1);
    b.field("img2", &DragMakeUp::img2);
    b.field("MainColl", &DragMakeUp::MainColl);
    b.field("DragColl", &DragMakeUp::DragColl);
    b.field("isBuyed", &DragMakeUp::isBuyed);
    b.field("ClassOfObject", &DragMakeUp::ClassOfObject);
    b.field("Counter", &DragMakeUp::Counter);
    b.field("temprot", &DragMakeUp::temprot);
    b.field("xz", &DragMakeUp::xz);
    b.staticField("WhatSelected", &DragMakeUp::WhatSelected);
    b.staticField("Drag", &DragMakeUp::Drag);
    b.op("CheckIsBuyed", &DragMakeUp::CheckIsBuyed);
    b.reset([] {
        WhatSelected = 0;
        Drag = false;
    });
}

ZUZU_REGISTER_COMPONENT(DragMakeUp)
