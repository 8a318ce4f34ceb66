#pragma once
// The pet's voice controller: decides whether listening may run and starts and stops the
// listen-and-repeat loop (ScenexManager), moves the pet between its listening and speaking
// poses as the loop reports its phases, and plays the pet's own sounds (eating, kicks, snores,
// giggles) when its animations ask for them by clip number. It also carries the small hooks the
// pet's animations call: the thought bubble, effect particles, the fall and the frost.
//
// Invariants:
//  - Listening never starts while a panel is open, the pet is on the toilet or asleep, sound is
//    muted, the player switched the microphone off ("MicOnOff" 1), the tutorial runs or the pet
//    is in the make-up room.
//  - The pet's own sounds never play while sound is muted, and a pet sound that starts while
//    the pet listens or speaks stops the loop first, so the pet never records itself.
//  - `InThinkPanel` is set exactly while a wish picture of the thought bubble is shown.
// Lives on the pet's object, beside its animator, so the animations' events reach it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class AnimatorComponent;
}  // namespace engine

class CharacterControllSound : public engine::Component {
public:
    using ClipTable = std::vector<engine::AssetRef<engine::AudioClip>>;

    static inline CharacterControllSound* instance = nullptr;
    static inline bool isRecord = false;      // listening was asked for (the last Start/StopRecording)
    static inline bool InThinkPanel = false;  // a wish picture of the thought bubble is shown

    engine::AudioSource* CharAudio = nullptr;   // the pet's own sounds; may be null (then silent)
    float pitchset = 1.0f;                      // playback rate of the pet's sounds, 0.05..8
    engine::AssetRef<engine::AudioClip> empty;  // a silent clip (cuts a running pet sound)

    // Clip tables by kind of sound, indexed by the clip number the animation passes.
    ClipTable FXs, Sounds, BathRoom, Birthday, Eat, Kitchen, Sleep, Wardrobe, Wc, Listen, MakeUp, PetBuy, Punchs,
        SinkRoom, SmallToBig;

    std::vector<engine::GameObject*> Particles;       // effects the animations toggle by index
    std::vector<engine::GameObject*> FoodThinkImage;  // the thought bubble's wish pictures

    // Listening.
    void StartRecording();
    void StopRecording();
    // 0: voice heard (cup the ear), 1: playback starts (speak), 2: playback ended.
    void OnPlayingEndMic(int phase);

    // The pet's sounds, by table and clip number.
    void PlayFX(int i);
    void PlaySound(int i);
    void PlayBathroom(int i);
    void PlayBirthday(int i);
    void PlayEat(int i);
    void PlayKitchen(int i);
    void PlaySleep(int i);
    void PlayWardrobe(int i);
    void PlayWc(int i);
    void PlayListen(int i);
    void PlayMakeUp(int i);
    void PlayPetBuy(int i);
    void PlayPunch(int i);
    void PlaySinkRoom(int i);
    void PlaySmallToBig(int i);
    void PlayEmpty();

    // Hooks of the pet's animations.
    void FoodThinkDE(int i);  // show wish picture i, −1 closes the bubble
    void CanLook(bool i);
    void EnableParticles(int i);
    void DisableAllParticles();
    void FreezyChar(bool i);
    void IsFalled();
    void IsNotFalled();
    void CheckIddleState();
    void CloseBirthDay();
    // Raised by CloseBirthDay before the pet's idle: the party ends (the level manager above
    // takes the pet to the living room, hides the set and its music, and counts the level).
    static inline engine::Event<> BirthdayClosing;

    // True when the pet's base layer is in one of the listening or speaking states.
    static bool petListensOrSpeaks();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<CharacterControllSound>& b);

private:
    void playFrom(const ClipTable& table, int i, float pitch);
    void leaveListening();
    static engine::AnimatorComponent* petAnimator();

    bool fallSeen_ = false;  // the fall state was entered since IsFalled was set
};
