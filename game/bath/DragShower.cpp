#include "game/bath/DragShower.h"

#include <algorithm>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "game/bath/BathRoomManager.h"
#include "game/bath/Bubble.h"
#include "game/core/BeautyValueManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/Motion.h"
#include "game/core/WcValueManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/makeup/MakeUpManager.h"
#include "game/voice/SoundManager.h"

using namespace engine;

namespace {
constexpr float kDropEvery = 0.2f;    // seconds between drops
constexpr float kDropSpeed = 7;       // world units per second, downward, as a drop leaves
constexpr float kReturnSpeed = 2.5f;  // world units per second back to rest
constexpr float kMaxVolume = 0.6f;
constexpr float kVolumePerSecond = 1;
constexpr float kHot = 0.7f, kCold = 0.2f;
constexpr float kThawAfterRelease = 4;  // seconds a pet frozen in the cold stays frozen after the water stops

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

CharacterManager* pet() { return CharacterManager::instance; }

void playPet(const char* state, float fade) {
    if (pet()) pet()->PlayAnim(state, fade, CharacterManager::PetLayer::Bath);
}

// Without an animator this is an empty string, which equals none of the state names, so a missing
// overlay counts as not frozen.
std::string overlayState(AnimatorComponent* a) { return a ? a->GetCurrentStateName(0) : std::string(); }
}  // namespace

// The first shower to wake holds `instance`, and OnDestroy clears it only for that one, so
// destroying a second shower leaves the pointer intact.
void DragShower::Awake() {
    if (!instance) instance = this;
    audio_ = gameObject()->GetComponent<AudioSource>();
}

void DragShower::OnDestroy() {
    if (instance == this) instance = nullptr;
    click = false;
    // The bath closed (the back key) while the water ran: the house must not go on counting the
    // pet as in the bath.
    if (held_) RoomManager::setIsinbathorsink(false);
}

void DragShower::Start() {
    waterEffects(false);
    show(IceShower, false);
    StartPos = gameObject()->transform.position;
    if (ShowerAnim) ShowerAnim->Play("Enter", AnimatorComponent::kBaseLayer, 0);
}

// Turning the water on leaves HotWater alone, since CheckTemperature decides that; turning it off
// hides both.
void DragShower::waterEffects(bool on) {
    show(Water, on);
    if (!on) show(HotWater, false);
}

bool DragShower::answers() const { return !ArrangManager::ISTUTORIAL || BathRoomManager::counteroftutsteps == 1; }

// Empty when the pet, its animator or the bath layer is missing; callers then fall through to the
// ordinary, unfrozen animations.
std::string DragShower::petState() const {
    CharacterManager* p = pet();
    if (!p || !p->CharAnim) return {};
    int layer = p->layerIndex(CharacterManager::PetLayer::Bath);
    return layer >= 0 ? p->CharAnim->GetCurrentStateName(layer) : std::string();
}

void DragShower::clearDirt() {
    if (PlayerPrefs::GetInt(keys::kIsDirty, 0) == 1 && WcValueManager::instance)
        WcValueManager::instance->IsDirtyBool(false);
}

void DragShower::OnTouchDown(const Touch& t) {
    if (!answers() || CharacterManager::FREEZE) return;
    held_ = true;
    // Caught on its way back, the shower stays under the finger.
    moveback = false;
    RoomManager::setIsinbathorsink(true);
    click = true;
    waterEffects(true);
    // Water washes everything off: the make-up, the dirt, and with them the pet's beauty.
    if (MakeUpManager::instance) MakeUpManager::instance->SetDefaultColors();
    clearDirt();
    if (BeautyValueManager::instance) BeautyValueManager::instance->AddCalculate(-100);
    screenPoint = {t.canvasPosition.x, t.canvasPosition.y, 0};
    CheckTemperature();
    if (audio_ && !SoundManager::SoundBool) {
        audio_->setClip(valueofslider == 2 ? ColdWaterSound.asset : WarmWaterSound.asset);
        audio_->setLoop(true);
        audio_->setVolume(0);
        audio_->Play();
    }
    StopSequence(drops_);
    drops_ = StartSequence([](DragShower* self) -> Sequence {
        for (;;) {
            self->dropWater();
            co_await WaitForSeconds(kDropEvery);
        }
    }(this));
    std::string state = petState();
    if (valueofslider == 2) {
        if (state != "IceIddle" && state != "IceBrake" && state != "Ice_Start") playPet("Bath_Start_Cold", 0);
        if (FrozenImg) FrozenImg->Play("Frozen", AnimatorComponent::kBaseLayer, 0);
    } else {
        playPet(valueofslider == 1 ? "Bath_Start_Hot" : "Bath_Start", state == "IceBrake" ? 0.05f : 0);
        if (FrozenImg)
            FrozenImg->Play(overlayState(FrozenImg) == "Frozen" ? "UnFrozen" : "FreezeNon",
                            AnimatorComponent::kBaseLayer, 0);
    }
}

// Both limits are strict: 0.7 and 0.2 themselves count as normal, as does a missing slider, taken
// as 0.5. A call while water runs updates the hot effect and the value the release will use, but
// not the sound or animation chosen at the press.
void DragShower::CheckTemperature() {
    float v = SliderTemp ? SliderTemp->value : 0.5f;
    valueofslider = v > kHot ? 1 : v < kCold ? 2 : 0;
    show(HotWater, valueofslider == 1 && click);
}

void DragShower::dropWater() {
    GameObject* parent = DropParent ? DropParent : gameObject()->parent();
    GameObject* drop = engine().Instantiate(DropTemplate, parent);
    if (!drop) return;
    Vec2 at = gameObject()->worldPosition();
    drop->setWorldPosition({at.x + DropOffset.x, at.y + DropOffset.y});
    // A template without a Rigidbody2D still gives a drop, only without the starting speed.
    if (auto* body = drop->GetComponent<Rigidbody2D>()) body->SetVelocity(0, -kDropSpeed);
}

void DragShower::OnTouchDrag(const Touch& t) {
    if (!held_) return;
    if (CharacterManager::FREEZE) {
        // Frozen stiff: the cold water stops and the warm thawing shower takes over.
        waterEffects(false);
        // Lets Update begin fading the sound. held_ stays set, so lifting the finger still sends
        // the head home and starts the thaw.
        click = false;
        show(IceShower, true);
        return;
    }
    Vec2 p = gameObject()->worldPosition();
    gameObject()->setWorldPosition({t.worldPosition.x, p.y});
}

void DragShower::OnTouchUp(const Touch&) {
    if (!held_) return;
    held_ = false;
    click = false;
    moveback = true;
    RoomManager::setIsinbathorsink(false);
    if (!CharacterManager::FREEZE) {
        if (ShowerAnim) ShowerAnim->CrossFadeInFixedTime("Back", 0.25f, AnimatorComponent::kBaseLayer, 0);
        if (FrozenImg && overlayState(FrozenImg) == "Frozen")
            FrozenImg->CrossFadeInFixedTime("UnFrozen", 0.1f, AnimatorComponent::kBaseLayer, 0);
    }
    waterEffects(false);
    StopSequence(drops_);
    drops_ = 0;
    CheckBubbles();
    std::string state = petState();
    const char* end = nullptr;
    if (valueofslider == 1) end = "Bath_End_Hot";
    else if (valueofslider == 0) end = "Bath_End";
    else if (state == "IceIddle" || state == "Ice_Start") {
        if (CharacterManager::FREEZE && state != "IceBrake") StartUnfreeze(kThawAfterRelease);
    } else {
        end = "Bath_End_Cold";
    }
    if (end && state != "IceBrake" && !CharacterManager::FREEZE) playPet(end, 0.05f);
    if (!Checkisactive()) {
        clearDirt();
        if (ArrangManager::ISTUTORIAL && BathRoomManager::instance) BathRoomManager::instance->TutorialStep(2);
    }
}

void DragShower::CheckBubbles() {
    // The foam particles follow the patches in list order: the last one decides.
    for (Bubble* b : BubblesMesh)
        if (b) BubbblesED(b->visible());
}

// Goes through the whole list and also leaves the answer in z. DragSoap asks the same question on
// its release, where true, not false, moves the tutorial on.
bool DragShower::Checkisactive() {
    z = false;
    for (Bubble* b : BubblesMesh)
        if (b && b->visible()) z = true;
    return z;
}

void DragShower::BubbblesED(bool i) { show(Bubbles, i); }

void DragShower::ClickOnBubbles() {
    for (Bubble* b : BubblesMesh)
        if (b && b->visible()) b->Rinse();
    clearDirt();
    // The particles vanish at once, though the patches have only begun to rinse.
    BubbblesED(false);
}

// Goes through the operation name "Thaw", which must stay registered below under that spelling.
void DragShower::Punch() { Invoke("Thaw", 0.01f); }

void DragShower::StartUnfreeze(float i) {
    StopAllSequences();
    drops_ = 0;
    show(IceShower, true);
    StartSequence([](DragShower* self, float delay) -> Sequence {
        co_await WaitForSeconds(delay);
        if (self->FrozenImg && overlayState(self->FrozenImg) == "Frozen")
            self->FrozenImg->Play("UnFrozen", AnimatorComponent::kBaseLayer, 0);
        playPet("IceBrake", 0);
        show(self->IceBrokeEffect, true);
        // The shards fly from the start every time the ice breaks.
        if (self->IceBrokeEffect)
            if (auto* burst = self->IceBrokeEffect->GetComponent<AnimatorComponent>()) burst->Rebind();
        if (self->audio_ && !SoundManager::SoundBool && self->IceBreakSound) {
            self->audio_->setLoop(false);
            self->audio_->setClip(self->IceBreakSound.asset);
            self->audio_->setVolume(kMaxVolume);
            self->audio_->Play();
        }
        co_await WaitForSeconds(0.05);
        if (pet()) pet()->ResetFrozen();
        show(self->IceShower, false);
        co_await WaitForSeconds(3);
        show(self->IceShower, false);
        show(self->IceBrokeEffect, false);
    }(this, i));
}

void DragShower::Update() {
    float dt = engine().time().deltaTime;
    if (moveback) {
        Transform& tr = gameObject()->transform;
        tr.position = motion::moveTowards(tr.position, StartPos, kReturnSpeed * dt);
        if (tr.position == StartPos) moveback = false;
    }
    if (!audio_ || SoundManager::SoundBool) return;
    if (click) {
        if (audio_->volume < kMaxVolume)
            audio_->setVolume(std::min(kMaxVolume, audio_->volume + kVolumePerSecond * dt));
    } else if (audio_->loop && audio_->isPlaying()) {
        // The running water fades out; the ice-break (not looping) plays to its end.
        float v = audio_->volume - kVolumePerSecond * dt;
        if (v <= 0) {
            audio_->setVolume(0);
            audio_->Stop();
        } else {
            audio_->setVolume(v);
        }
    }
}

void DragShower::Register(ClassBuilder<DragShower>& b) {
    b.staticField("click", &DragShower::click);
    b.field("StartPos", &DragShower::StartPos);
    b.field("moveback", &DragShower::moveback);
    b.field("screenPoint", &DragShower::screenPoint);
    b.field("SliderTemp", &DragShower::SliderTemp);
    b.field("valueofslider", &DragShower::valueofslider);
    b.field("FrozenImg", &DragShower::FrozenImg);
    b.field("IceBrokeEffect", &DragShower::IceBrokeEffect);
    b.field("IceShower", &DragShower::IceShower);
    b.field("ShowerAnim", &DragShower::ShowerAnim);
    b.field("Water", &DragShower::Water);
    b.field("HotWater", &DragShower::HotWater);
    b.field("Bubbles", &DragShower::Bubbles);
    b.field("DropTemplate", &DragShower::DropTemplate);
    b.field("DropParent", &DragShower::DropParent);
    b.field("DropOffset", &DragShower::DropOffset);
    b.field("BubblesMesh", &DragShower::BubblesMesh);
    b.field("z", &DragShower::z);
    b.field("WarmWaterSound", &DragShower::WarmWaterSound);
    b.field("ColdWaterSound", &DragShower::ColdWaterSound);
    b.field("IceBreakSound", &DragShower::IceBreakSound);
    b.op("ClickOnBubbles", &DragShower::ClickOnBubbles);
    b.op("Checkisactive", &DragShower::Checkisactive);
    b.op("CheckBubbles", &DragShower::CheckBubbles);
    b.op("CheckTemperature", &DragShower::CheckTemperature);
    b.op("StartUnfreeze", &DragShower::StartUnfreeze);
    b.op("Punch", &DragShower::Punch);
    b.op("Thaw", &DragShower::Thaw);
    b.op("BubbblesED", &DragShower::BubbblesED);
    // These two are static and belong to no single shower, so they need their own return to the
    // starting values.
    b.reset([] {
        instance = nullptr;
        click = false;
    });
}

ZUZU_REGISTER_COMPONENT(DragShower)
