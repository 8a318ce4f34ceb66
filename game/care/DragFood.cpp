#include "game/care/DragFood.h"

#include <algorithm>
#include <cmath>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/care/FoodManager.h"
#include "game/care/FoodTile.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/Experience.h"
#include "game/core/HappinesManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/TutorialManager.h"
#include "game/core/WcValueManager.h"
#include "game/home/ArrangManager.h"
#include "game/voice/CharacterControllSound.h"

using namespace engine;

namespace {

constexpr float kBackSpeed = 2;     // world units per second
constexpr float kScaleSpeed = 2;    // scale per second
constexpr float kGazeRise = 5;      // layer weight per second
constexpr float kAboveFinger = 30;  // canvas pixels: the food shows above the fingertip
constexpr float kEatDelay = 0.2f;   // seconds: the food shrinks, then the count drops
constexpr int kEatSoundClip = 5;    // the pet's chewing sound
constexpr float kTutorialXp = 20;

// The bounds are strict: a toilet meter at exactly 20 already refuses food, and hunger at exactly
// 99 counts as full.
bool toiletOk() { return WcValueManager::value > 20; }
bool hungry() { return KitchenHangryManager::value < 99; }

// A meter's add operation: clamped to 100, with the experience it grants.
template <typename Meter> void add(float amount) {
    if (Meter::instance) Meter::instance->AddCalculate(amount);
}
void addHunger(float n) { add<KitchenHangryManager>(n); }
void addToilet(float n) { add<WcValueManager>(n); }
void addHappiness(float n) { add<HappinesManager>(n); }
void addSleep(float n) { add<BedroomSleepManager>(n); }

// The four potions: when each is eaten, and what it does. Their rule when held (welcome) is
// wider for the last one: it cheers up a pet that needs the toilet too.
struct PotionRow {
    int index;
    // Asked on release over the mouth, where it decides whether the potion is drunk.
    bool (*eaten)();
    // Asked at pick-up, where it only helps to choose how the pet looks at the potion.
    bool (*welcome)();
    void (*effect)();
    const char* endState;  // the pet's state after drinking it
    bool particle;         // the potion effect shows
};
// Rows are found by index, so their order does not matter, but an index may appear only once
// because the first match wins. The lambdas capture nothing, which is what lets them convert to
// plain function pointers.
const PotionRow kPotions[] = {
    {54, [] { return BedroomSleepManager::value < 50 && toiletOk(); },
     [] { return BedroomSleepManager::value < 50 && toiletOk(); }, [] { addSleep(50); }, "Eat_End3", true},
    {55, [] { return HappinesManager::value < 50 && toiletOk(); },
     [] { return HappinesManager::value < 50 && toiletOk(); },
     [] {
         addHunger(50);
         addToilet(50);
         addHappiness(50);
         addSleep(50);
     },
     "Eat_End3", true},
    {56, [] { return KitchenHangryManager::value < 50 && toiletOk(); },
     [] { return KitchenHangryManager::value < 50 && toiletOk(); }, [] { addHunger(50); }, "Eat_End", false},
    {57, [] { return true; },
     [] {
         return (BedroomSleepManager::value < 50 && toiletOk()) || WcValueManager::value < 50 ||
                (HappinesManager::value < 50 && toiletOk());
     },
     [] { addHappiness(50); }, "Eat_End3", true},
};

// Null means an ordinary food, or a food without a tile, whose index is -1.
const PotionRow* potionRow(int i) {
    for (const PotionRow& p : kPotions)
        if (p.index == i) return &p;
    return nullptr;
}

AnimatorComponent* petAnimator() { return CharacterManager::instance ? CharacterManager::instance->CharAnim : nullptr; }

// The pet's eyes on what it is offered ("Focus") and its kitchen gaze ("Feed").
constexpr auto kFocusLayer = CharacterManager::PetLayer::Focus;
constexpr auto kFeedLayer = CharacterManager::PetLayer::Feed;

void setLayer(CharacterManager::PetLayer layer, float weight) {
    if (CharacterManager::instance) CharacterManager::instance->setLayerWeight(layer, weight);
}
void setBlink(float v) {
    if (auto* a = petAnimator()) a->SetFloat("BlinkEffect", v);
}
void playPet(const char* state, CharacterManager::PetLayer layer) {
    if (CharacterManager::instance) CharacterManager::instance->PlayAnim(state, 0, layer);
}
// On the base layer, where the pet's own states play.
void playBase(const char* state) {
    if (CharacterManager::instance) CharacterManager::instance->PlayAnim(state, 0, 0);
}

}  // namespace

void DragFood::Awake() {
    if (!instance) instance = this;
    // The tile is the nearest parent that carries one.
    for (GameObject* p = gameObject()->parent(); p && !foodpref; p = p->parent())
        foodpref = p->GetComponent<FoodTile>();
    if (!EatColl && FoodManager::instance) EatColl = FoodManager::instance->EatColl;
}

void DragFood::OnDisable() {
    // A hidden strip stops the food's timed steps: its meal is over, and it can be taken again
    // when the strip shows.
    eating_ = false;
    ignoredTouch_ = false;
}

void DragFood::OnDestroy() {
    if (instance == this) instance = nullptr;
    // click is shared by all foods, so only the held one may clear it; otherwise destroying some
    // other tile would end the pet's reaction to the food in hand.
    if (click && FoodSelect) click = false;
}

int DragFood::index() const { return foodpref ? foodpref->numberinlist : -1; }

// --- touch ------------------------------------------------------------------------------------

void DragFood::OnTouchDown(const Touch& t) {
    ignoredTouch_ = eating_;
    if (eating_ || ArrangManager::CheckPanels()) return;
    // Caught again on its way back, it still belongs on its plate: the place it left stays
    // its home, not the spot in mid-flight where the finger met it.
    if (!Foodback) startPos = gameObject()->transform.position;
    Foodback = false;
    EatIt = false;
    finger_ = t.canvasPosition;
    if (FoodManager::instance) FoodManager::instance->showEatColl(true);
    if (Camera* cam = Camera::main()) camDistance = std::fabs(cam->gameObject()->transform.position.z);
    play(PickUpClip);
    if (CharacterManager::Issleeping) return;
    FoodSelect = true;

    const int i = index();
    const PotionRow* potion = potionRow(i);
    const bool welcome = (hungry() && toiletOk()) || (potion && potion->welcome());
    if (welcome) {
        click = true;
        playPet("BlendNormal", kFeedLayer);
        if (auto* voice = FirstInstance<CharacterControllSound>(engine())) voice->PlayEat(kEatSoundClip);
    } else if (toiletOk()) {
        click = true;
        playPet("BlendNoEat", kFeedLayer);
    }
    if (toiletOk() || ArrangManager::ISTUTORIAL) {
        setLayer(kFocusLayer, 1);
        setBlink(1);
    }
}

void DragFood::OnTouchDrag(const Touch& t) {
    if (ignoredTouch_ || ArrangManager::CheckPanels()) return;
    finger_ = t.canvasPosition;
    gameObject()->setWorldPosition({t.canvasPosition.x, t.canvasPosition.y - kAboveFinger});
}

void DragFood::OnTouchUp(const Touch&) {
    if (ignoredTouch_) {
        ignoredTouch_ = false;
        return;
    }
    if (ArrangManager::CheckPanels()) return;
    if (FoodManager::instance) FoodManager::instance->showEatColl(false);
    setLayer(kFocusLayer, 0);
    setBlink(0);
    click = false;
    const bool tutorial = ArrangManager::ISTUTORIAL;

    if (!EatIt) {
        // 1. Dropped elsewhere: back to the plate, which gives a little shake.
        Foodback = true;
        ShakePlateAnim();
        if (!CharacterManager::Issleeping) playBase("CheckIddleState");
    } else if (CharacterManager::Issleeping) {
        // 2. A sleeping pet never eats.
        Foodback = true;
    } else {
        // 3. Over the mouth of an awake pet: the first rule that holds.
        const int i = index();
        const PotionRow* potion = potionRow(i);
        AnimatorComponent* pet = petAnimator();
        if (!potion && hungry() && toiletOk()) {
            Eat();
            if (pet) pet->Rebind();
            playBase(engine().random().range(1, 10) < 6 ? "Eat_End" : "Eat_End2");
        } else if (potion && potion->eaten()) {
            potion->effect();
            Eat();
            if (pet) pet->Rebind();
            playBase(potion->endState);
            if (potion->particle && FoodManager::instance) FoodManager::instance->showPotionEffect();
        } else if (!tutorial) {
            Foodback = true;  // refused
            play(RefuseClip);
        } else if (toiletOk()) {
            Foodback = false;
            if (pet) {
                pet->Rebind();
                pet->Play("Eat_End", AnimatorComponent::kBaseLayer, 0);
            }
            setLayer(kFeedLayer, 0);
            setLayer(kFocusLayer, 0);
            Eat();
        } else {
            Foodback = true;
            setLayer(kFeedLayer, 0);
            setLayer(kFocusLayer, 0);
        }
        // The tutorial's next lesson is the toilet.
        if (tutorial) {
            WcValueManager::setValue(0);
            PlayerPrefs::SetFloat(keys::kWc, 0);
            PlayerPrefs::Save();
        }
    }
    // 4.
    FoodSelect = false;
    EatIt = false;  // the mouth target is gone: no exit will come for it
    setLayer(kFeedLayer, 0);
    setLayer(kFocusLayer, 0);
}

void DragFood::OnTriggerEnter(GameObject* other) {
    if (other && other->tag == "Food") EatIt = true;
}

void DragFood::OnTriggerExit(GameObject* other) {
    if (other && other->tag == "Food") EatIt = false;
}

// --- eating -----------------------------------------------------------------------------------

void DragFood::Eat() {
    if (eating_) return;  // one food, one meal
    eating_ = true;
    // 1. The food shrinks away.
    if (anim && anim->HasState("Zero", 0)) anim->CrossFadeInFixedTime("Zero", 0.05f, AnimatorComponent::kBaseLayer, 0);
    // 2. Then the tile counts one fewer and the food is back on its plate.
    WaitMove();
    // 3.
    if (KitchenHangryManager::instance) KitchenHangryManager::instance->ShowTime(true);
    // 4. Ordinary food fills the belly and leaves crumbs and dirty teeth.
    const int i = index();
    if (!FoodManager::isPotion(i)) {
        if (ArrangManager::ISTUTORIAL) {
            addHunger(100);
            Experience::Earn(kTutorialXp);
            if (TutorialManager::instance) TutorialManager::instance->Step(4);
        } else if (FoodManager::validIndex(i, "DragFood.Eat") && FoodManager::instance) {
            int a = FoodManager::instance->FoodList[i].price / 2;
            addHunger(static_cast<float>(a));
            if (WcValueManager::instance) WcValueManager::instance->EatFoodRemove(a / 2);
        }
        if (WcValueManager::instance) WcValueManager::instance->BrushTeethBool(false);
    }
    // 5.
    ArrangManager::setTimetoreset(0);
}

void DragFood::WaitMove() {
    StartSequence([](DragFood* self) -> Sequence {
        co_await WaitForSeconds(kEatDelay);
        if (self->foodpref) self->foodpref->EatIt();
        self->gameObject()->transform.position = self->startPos;
        self->Foodback = false;
        self->eating_ = false;
    }(this));
}

void DragFood::ShakePlateAnim() {
    StartSequence([](DragFood* self) -> Sequence {
        co_await WaitForSeconds(kEatDelay);
        if (!self->foodpref) co_return;
        if (auto* a = self->foodpref->GetComponent<AnimatorComponent>(); a && a->HasState("PlateBackFood", 0))
            a->CrossFadeInFixedTime("PlateBackFood", 0.05f, AnimatorComponent::kBaseLayer, 0);
    }(this));
}

void DragFood::play(const AssetRef<AudioClip>& clip) {
    // One source serves both clips, so each call sets its clip before playing; a missing source or
    // clip just means silence.
    if (!sound || !clip.asset) return;
    sound->setClip(clip.asset);
    sound->Play();
}

// --- every frame ------------------------------------------------------------------------------

void DragFood::setGaze(Vec2 canvas) {
    AnimatorComponent* a = petAnimator();
    if (!a) return;
    // The point becomes a share of the canvas, with y turned over so that up is 1. The centre
    // gives 0.5 and 0.5, and a finger past the edge stays at 0 or 1.
    a->SetFloat("LookAtKitchenX", std::clamp(canvas.x / Camera::kCanvasWidth, 0.f, 1.f));
    a->SetFloat("LookAtKitchenY", std::clamp(1 - canvas.y / Camera::kCanvasHeight, 0.f, 1.f));
}

void DragFood::Update() {
    const float dt = engine().time().deltaTime;
    Transform& tr = gameObject()->transform;
    // 1. Flying back, at a world speed seen through the camera.
    if (Foodback) {
        Camera* cam = Camera::main();
        // World speed turned into canvas pixels: at the fallback of 100 pixels a unit, a 0.02 s
        // frame moves 2 * 100 * 0.02 = 4 pixels.
        float step = kBackSpeed * (cam ? cam->pixelsPerUnit() : 100.f) * dt;
        Vec3 to = startPos - tr.position;
        float dist = to.length();
        // The last step lands on startPos itself instead of passing it. This also covers a
        // distance of 0, which would otherwise be a division by zero.
        tr.position = dist <= step ? startPos : tr.position + to * (step / dist);
        Vec3 left = startPos - tr.position;
        if (left.x * left.x + left.y * left.y + left.z * left.z < 1e-10f) Foodback = false;
    }
    // 2. Growing while held, shrinking back to its size on the plate.
    const Vec3 want = FoodSelect ? customscale : Vec3{1, 1, 1};
    const float maxStep = kScaleSpeed * dt;
    // Each axis moves at the same fixed rate and stops at its target: growing from 1 to 1.3 at 2
    // per second takes 0.15 s.
    auto toward = [&](float v, float target) { return v + std::clamp(target - v, -maxStep, maxStep); };
    tr.scale = {toward(tr.scale.x, want.x), toward(tr.scale.y, want.y), toward(tr.scale.z, want.z)};
    // 3. The pet's eyes follow the food.
    if (click) {
        // From 0 at 5 per second the gaze layer reaches full weight in 0.2 s, and the minimum
        // holds it at 1.
        if (newtime < 1) newtime = std::min(1.f, newtime + kGazeRise * dt);
        setLayer(kFocusLayer, 1);
        setBlink(1);
        setLayer(kFeedLayer, newtime);
        // The eyes follow the finger, not the picture, which is drawn 30 pixels higher.
        setGaze(finger_);
    }
}

void DragFood::Register(ClassBuilder<DragFood>& b) {
    b.field("camDistance", &DragFood::camDistance);
    b.field("startPos", &DragFood::startPos);
    b.field("customscale", &DragFood::customscale);
    b.field("Foodback", &DragFood::Foodback);
    b.field("FoodSelect", &DragFood::FoodSelect);
    b.field("EatColl", &DragFood::EatColl);
    b.field("EatIt", &DragFood::EatIt);
    b.field("foodpref", &DragFood::foodpref);
    b.field("newtime", &DragFood::newtime);
    b.field("anim", &DragFood::anim);
    b.field("sound", &DragFood::sound);
    b.field("PickUpClip", &DragFood::PickUpClip);
    b.field("RefuseClip", &DragFood::RefuseClip);
    b.staticField("click", &DragFood::click);
    b.staticField("instance", &DragFood::instance);
    b.op("Eat", &DragFood::Eat);
    b.op("ShakePlateAnim", &DragFood::ShakePlateAnim);
    b.op("WaitMove", &DragFood::WaitMove);
    // click and instance are shared by all foods, so they are reset here and not with any one
    // component.
    b.reset([] {
        instance = nullptr;
        click = false;
    });
}

ZUZU_REGISTER_COMPONENT(DragFood)
