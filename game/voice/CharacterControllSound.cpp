#include "game/voice/CharacterControllSound.h"

#include "game/voice/PetCaption.h"

#include <array>
#include <string_view>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "game/core/CharacterManager.h"
#include "game/core/HouseState.h"
#include "game/services/GameSounds.h"
#include "game/voice/ScenexManager.h"
#include "game/voice/SoundManager.h"
#include "game/voice/UISounds.h"
#include "game/voice/VoiceKeys.h"

using namespace engine;

namespace {

constexpr std::array<std::string_view, 4> kListenStates = {"Listen_Start", "Listen_Iddle", "Speak_Start",
                                                           "Speak_Iddle"};
constexpr int kMakeUpRoom = 4;
constexpr int kTutorialWish = 0;  // the wish picture of food 0, the tutorial's one food
constexpr int kWardrobe = 5;

// Why listening may not start, first match wins (the reason goes to the debug log).
struct Refusal {
    // A plain function pointer, so a condition cannot capture anything: it reads static state
    // afresh on each StartRecording call.
    bool (*holds)();
    const char* why;
};
const Refusal kRefusals[] = {
    {[] { return HouseState::panelsOpen(); }, "a panel is open"},
    {[] { return HouseState::inToilet; }, "the pet is on the toilet"},
    {[] { return CharacterManager::Issleeping; }, "the pet sleeps"},
    {[] { return SoundManager::SoundBool; }, "sound is muted"},
    {[] { return PlayerPrefs::GetInt(keys::kMicOnOff, 0) != 0; }, "the microphone is switched off"},
    {[] { return HouseState::tutorial; }, "the tutorial runs"},
    {[] { return HouseState::room == kMakeUpRoom; }, "the pet is in the make-up room"},
};

bool isFallState(const std::string& s) { return s == "Fall" || s == "Fall2"; }

}  // namespace

void CharacterControllSound::Awake() {
    // The first component to wake keeps the slot; a later one still works but is not reachable
    // through instance.
    if (!instance) instance = this;
}

void CharacterControllSound::OnDestroy() {
    // Only the owner clears the slot, so destroying a second component leaves the registered one
    // in place.
    if (instance == this) instance = nullptr;
}

// Null when there is no pet or its animator is unset; callers test the result before using it.
AnimatorComponent* CharacterControllSound::petAnimator() {
    return CharacterManager::instance ? CharacterManager::instance->CharAnim : nullptr;
}

bool CharacterControllSound::petListensOrSpeaks() {
    AnimatorComponent* anim = petAnimator();
    if (!anim) return false;
    // Looks at the current state of layer 0 and not at the state being blended in, so a pet still
    // blending towards "Listen_Start" from another state does not count yet.
    std::string s = anim->GetCurrentStateName(0);
    for (auto l : kListenStates)
        if (s == l) return true;
    return false;
}

// ---- Listening -----------------------------------------------------------------------------

void CharacterControllSound::StartRecording() {
    // A refusal returns before isRecord is touched, so it neither starts a loop nor stops one that
    // is already running.
    for (const Refusal& r : kRefusals) {
        if (r.holds()) {
            log::debug("CharacterControllSound.StartRecording: not listening, ", r.why);
            return;
        }
    }
    // Records the request even when no ScenexManager exists. Whether the recorder really runs is
    // ScenexManager::isRecorderStarted, which leaveListening and phase 0 consult instead.
    isRecord = true;
    if (ScenexManager::Instance) ScenexManager::Instance->ClickButtonStartAnimator();
}

void CharacterControllSound::StopRecording() {
    isRecord = false;
    if (ScenexManager::Instance) ScenexManager::Instance->ClickButtonStop();
}

void CharacterControllSound::OnPlayingEndMic(int phase) {
    AnimatorComponent* anim = petAnimator();
    if (!anim) return;
    switch (phase) {
        case 0:
            if (!ScenexManager::isRecorderStarted) return;
            anim->SetBool("NotListen", false);
            anim->Play("Listen_Start", AnimatorComponent::kBaseLayer, 0);
            break;
        case 1: anim->CrossFade("Speak_Start", 0.03f, AnimatorComponent::kBaseLayer, 0); break;
        case 2: anim->SetBool("NotListen", true); break;
        default: log::warn("CharacterControllSound.OnPlayingEndMic: unknown phase ", phase); break;
    }
}

// ---- The pet's sounds ------------------------------------------------------------------------

void CharacterControllSound::leaveListening() {
    if (!ScenexManager::isRecorderStarted || !petListensOrSpeaks()) return;
    StopRecording();
    if (AnimatorComponent* anim = petAnimator()) anim->Play("CheckIddleState", AnimatorComponent::kBaseLayer, 0);
}

void CharacterControllSound::playFrom(const ClipTable& table, int i, float pitch) {
    // The caption comes whether or not sound is on: it is for the player who cannot hear it.
    if (i >= 0 && static_cast<size_t>(i) < table.size()) PetCaption::say(table[static_cast<size_t>(i)].name);
    if (SoundManager::SoundBool) return;
    leaveListening();
    if (!CharAudio) return;  // a pet without a voice (a stage, a test) is silent
    if (i < 0 || static_cast<size_t>(i) >= table.size()) {
        log::warn("CharacterControllSound: no pet sound number ", i, " (the table has ", table.size(), ")");
        return;
    }
    CharAudio->setPitch(pitch);
    CharAudio->setClip(table[static_cast<size_t>(i)].asset);
    CharAudio->Play();
}

void CharacterControllSound::PlayFX(int i) {
    // Closes the thought bubble before playFrom tests for mute, so the bubble goes away even when
    // the effect stays silent.
    FoodThinkDE(-1);
    playFrom(FXs, i, 1.0f);
}
// This and the following players differ just in their table. They read pitchset at the call, so a
// new value takes effect with the next sound and not on the one already playing.
void CharacterControllSound::PlaySound(int i) { playFrom(Sounds, i, pitchset); }
void CharacterControllSound::PlayBathroom(int i) { playFrom(BathRoom, i, pitchset); }
void CharacterControllSound::PlayBirthday(int i) { playFrom(Birthday, i, pitchset); }
void CharacterControllSound::PlayEat(int i) { playFrom(Eat, i, pitchset); }
void CharacterControllSound::PlayKitchen(int i) { playFrom(Kitchen, i, pitchset); }
void CharacterControllSound::PlaySleep(int i) { playFrom(Sleep, i, pitchset); }
void CharacterControllSound::PlayWardrobe(int i) { playFrom(Wardrobe, i, pitchset); }
void CharacterControllSound::PlayWc(int i) { playFrom(Wc, i, pitchset); }
void CharacterControllSound::PlayListen(int i) { playFrom(Listen, i, pitchset); }
void CharacterControllSound::PlayMakeUp(int i) { playFrom(MakeUp, i, pitchset); }
void CharacterControllSound::PlayPetBuy(int i) { playFrom(PetBuy, i, pitchset); }
void CharacterControllSound::PlayPunch(int i) { playFrom(Punchs, i, pitchset); }
void CharacterControllSound::PlaySinkRoom(int i) { playFrom(SinkRoom, i, pitchset); }
void CharacterControllSound::PlaySmallToBig(int i) { playFrom(SmallToBig, i, pitchset); }

// Bypasses playFrom on purpose of effect: it closes the bubble and cuts the voice, but neither
// ends a listening loop nor changes the pitch.
void CharacterControllSound::PlayEmpty() {
    FoodThinkDE(-1);
    if (SoundManager::SoundBool || !CharAudio) return;
    // "Playing the empty clip" silences the pet's voice; without one in the scene, stop it.
    if (!empty.asset) {
        CharAudio->Stop();
        return;
    }
    CharAudio->setClip(empty.asset);
    CharAudio->Play();
}

// ---- Hooks -----------------------------------------------------------------------------------

void CharacterControllSound::FoodThinkDE(int i) {
    if (FoodThinkImage.empty()) return;
    auto hideAll = [&] {
        for (GameObject* o : FoodThinkImage)
            if (o) o->SetActive(false);
    };
    int room = HouseState::room;
    if (room == kMakeUpRoom || room == kWardrobe || i == -1) {
        hideAll();
        InThinkPanel = false;
        return;
    }
    if (HouseState::panelsOpen()) return;
    if (i < 0 || static_cast<size_t>(i) >= FoodThinkImage.size()) {
        log::warn("CharacterControllSound.FoodThinkDE: no wish picture ", i);
        return;
    }
    // The tutorial offers one food, the first (an apple): the pet wishes for that one, not for
    // a food the strip does not have.
    if (HouseState::tutorial) i = kTutorialWish;
    hideAll();
    if (FoodThinkImage[static_cast<size_t>(i)]) FoodThinkImage[static_cast<size_t>(i)]->SetActive(true);
    InThinkPanel = true;
}

void CharacterControllSound::CanLook(bool i) { CharacterManager::setCanLookat(!i); }

void CharacterControllSound::EnableParticles(int i) {
    if (i < 0 || static_cast<size_t>(i) >= Particles.size() || !Particles[static_cast<size_t>(i)]) {
        log::warn("CharacterControllSound.EnableParticles: no particle effect ", i);
        return;
    }
    GameObject* p = Particles[static_cast<size_t>(i)];
    // A toggle, not a switch-on: calling it twice with the same index restores the first state.
    // Use DisableAllParticles to reach a known state.
    p->SetActive(!p->activeSelf());
}

void CharacterControllSound::DisableAllParticles() {
    for (GameObject* p : Particles)
        if (p) p->SetActive(false);
}

void CharacterControllSound::FreezyChar(bool i) { CharacterManager::setFREEZE(i); }

namespace {
// The big-head fall plays on the pet's head layer, wherever the controller keeps it.
void crossFadeHead(const char* state) {
    CharacterManager* pet = CharacterManager::instance;
    // -1 also stands for "no pet", so the check below protects the pointer as well as the layer
    // number.
    const int head = pet ? pet->layerIndex(CharacterManager::PetLayer::Head) : -1;
    if (head >= 0) pet->CharAnim->CrossFade(state, 0.1f, head, 0);
}
}  // namespace

void CharacterControllSound::IsFalled() {
    crossFadeHead("BigHeadFall");
    CharacterManager::setIsFalled(true);
}

void CharacterControllSound::IsNotFalled() {
    crossFadeHead("BIGHEAD");
    CharacterManager::setIsFalled(false);
    fallSeen_ = false;
}

void CharacterControllSound::CheckIddleState() {
    Scene* active = engine().scenes().activeScene();
    // Outside the scene named "Main" the request is dropped, so the animation event does nothing
    // there.
    if (!active || active->name() != "Main") return;
    if (CharacterManager::instance) CharacterManager::instance->CheckIddleState();
}

void CharacterControllSound::CloseBirthDay() {
    BirthdayClosing.Invoke();
    if (CharacterManager::instance) CharacterManager::instance->PlayAnim("CheckIddleState", 0, 0);
    gamesounds::click(UiSound::Flip, 0.2f);
}

// The fall clips end the fall with their IsNotFalled event. A fall cut short by another state
// (a room entry, a scene's own animation) never reaches that event, so the end is also noticed
// here: once the base layer has shown "Fall" or "Fall2" and then moved on, the fall is over.
void CharacterControllSound::Update() {
    if (!CharacterManager::IsFalled) {
        // Forgets the last fall, so the next one must be seen on the base layer before it can be
        // judged over.
        fallSeen_ = false;
        return;
    }
    AnimatorComponent* anim = petAnimator();
    if (!anim) return;
    // The incoming state counts too, because IsFalled may be set while the pet is still blending.
    // Example: with "HeadPunch 1" current and nothing incoming, nothing happens; once "Fall" is
    // incoming, fallSeen_ becomes true; when neither slot holds a fall state, IsNotFalled runs.
    bool inFall = isFallState(anim->GetCurrentStateName(0)) || isFallState(anim->GetNextStateName(0));
    if (inFall) fallSeen_ = true;
    else if (fallSeen_) IsNotFalled();
}

void CharacterControllSound::Register(ClassBuilder<CharacterControllSound>& b) {
    using C = CharacterControllSound;
    b.field("CharAudio", &C::CharAudio);
    b.field("pitchset", &C::pitchset);
    b.field("empty", &C::empty);
    b.field("FXs", &C::FXs);
    b.field("Sounds", &C::Sounds);
    b.field("BathRoom", &C::BathRoom);
    b.field("Birthday", &C::Birthday);
    b.field("Eat", &C::Eat);
    b.field("Kitchen", &C::Kitchen);
    b.field("Sleep", &C::Sleep);
    b.field("Wardrobe", &C::Wardrobe);
    b.field("Wc", &C::Wc);
    b.field("Listen", &C::Listen);
    b.field("MakeUp", &C::MakeUp);
    b.field("PetBuy", &C::PetBuy);
    b.field("Punchs", &C::Punchs);
    b.field("SinkRoom", &C::SinkRoom);
    b.field("SmallToBig", &C::SmallToBig);
    b.field("Particles", &C::Particles);
    b.field("FoodThinkImage", &C::FoodThinkImage);
    b.staticField("isRecord", &C::isRecord);
    b.staticField("InThinkPanel", &C::InThinkPanel);
    b.op("StartRecording", &C::StartRecording);
    b.op("StopRecording", &C::StopRecording);
    b.op("OnPlayingEndMic", &C::OnPlayingEndMic);
    b.op("PlayFX", &C::PlayFX);
    b.op("PlaySound", &C::PlaySound);
    b.op("PlayBathroom", &C::PlayBathroom);
    b.op("PlayBirthday", &C::PlayBirthday);
    b.op("PlayEat", &C::PlayEat);
    b.op("PlayKitchen", &C::PlayKitchen);
    b.op("PlaySleep", &C::PlaySleep);
    b.op("PlayWardrobe", &C::PlayWardrobe);
    b.op("PlayWc", &C::PlayWc);
    b.op("PlayListen", &C::PlayListen);
    b.op("PlayMakeUp", &C::PlayMakeUp);
    b.op("PlayPetBuy", &C::PlayPetBuy);
    b.op("PlayPunch", &C::PlayPunch);
    b.op("PlaySinkRoom", &C::PlaySinkRoom);
    b.op("PlaySmallToBig", &C::PlaySmallToBig);
    b.op("PlayEmpty", &C::PlayEmpty);
    b.op("FoodThinkDE", &C::FoodThinkDE);
    b.op("CanLook", &C::CanLook);
    b.op("EnableParticles", &C::EnableParticles);
    b.op("DisableAllParticles", &C::DisableAllParticles);
    b.op("FreezyChar", &C::FreezyChar);
    b.op("IsFalled", &C::IsFalled);
    b.op("IsNotFalled", &C::IsNotFalled);
    b.op("CheckIddleState", &C::CheckIddleState);
    b.op("CloseBirthDay", &C::CloseBirthDay);
    b.reset([] {
        instance = nullptr;
        isRecord = false;
        BirthdayClosing.RemoveAllListeners();
        InThinkPanel = false;
    });
}

ZUZU_REGISTER_COMPONENT(CharacterControllSound)

namespace {
// The pet's listening poses start and stop the listener of the first voice loaded (the house's,
// a game's over it, the stage's).
const int kListenListener = CharacterManager::Listen.AddListener([](bool on) {
    if (!Engine::hasCurrent()) return;
    CharacterControllSound* voice = FirstInstance<CharacterControllSound>(Engine::current());
    if (!voice) return;
    if (on) voice->StartRecording();
    else voice->StopRecording();
});
}  // namespace
