#pragma once
// The pet on screen. Every change of its animation goes through PlayAnim, which also switches
// listening on and off by the kind of state entered; CheckIddleState picks the idle mood the
// needs call for; other operations place the pet in each room, swap the small and grown-up
// model, switch its touch zones and show the sleeping, dirt, frost, leftover and shine details.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/core/ValueSet.h"

namespace engine {
class AnimatorComponent;
}

class CharacterManager : public engine::Component {
public:
    static inline CharacterManager* instance = nullptr;
    static inline bool Issleeping = false;  // loaded from "issleep" when created; written only by setSleeping
    static inline bool BigChar = false;     // loaded from "BigChar" when created
    static inline bool FREEZE = false;      // the bath froze the pet: the frost shows
    static void setFREEZE(bool v) { FREEZE = v; }
    static inline bool IsFalled = false;  // lying after a fall; touch reactions wait
    static void setIsFalled(bool v) { IsFalled = v; }
    static inline bool canLookat = false;  // may turn its head toward the finger
    static void setCanLookat(bool v) { canLookat = v; }
    static inline int alreadyselected = -1;  // idle mood code, −1 none
    // Raised by GoToRoom with the placement once the pet stands there: the rooms, the bed
    // close-up (7), asleep elsewhere (8). What lives beside the pet, higher up, follows it here.
    static inline engine::Event<int> Placed;
    // Raised by setSleeping when the pet falls asleep (true) or wakes (false).
    static inline engine::Event<bool> SleepChanged;
    // What the pet tells the house and its voice above it. Started: the pet starts, asleep or
    // not (the house sets its light and lamp). NightZz: the sleeping Zz shown or hidden.
    // BedroomCloseUp: the bedroom's close-up view on or off. Listen: the pet takes a listening
    // pose (true: the voice starts its listener) or leaves it (false: the listener stops).
    static inline engine::Event<bool> Started;
    static inline engine::Event<bool> NightZz;
    static inline engine::Event<bool> BedroomCloseUp;
    static inline engine::Event<bool> Listen;
    // Raised by EnableDisableCharacter: the pet shown (true) or hidden (false), as the
    // arrangement mode hides it; what lives beside it, higher up, shows and hides with it.
    static inline engine::Event<bool> Shown;
    // (Listen's listener is the voice's, added once when the game's code is loaded.)
    // The pet's listener runs (the voice's ScenexManager::isRecorderStarted, its one writer).
    static inline bool recorderStarted = false;

    engine::GameObject* Character = nullptr;         // the pet's root, moved between rooms
    engine::AnimatorComponent* CharAnim = nullptr;   // the pet's animator
    std::string NormalAnimator = "pet_small";        // controller of the small pet
    std::string BigAnimator = "pet_big";             // controller of the grown-up pet
    std::vector<engine::GameObject*> Models;         // the pet's two forms: [0] small, [1] grown-up
    std::vector<ValueSet> PrefsForChar;              // placements by index
    std::vector<engine::GameObject*> colliderschar;  // touch zones: 0 head, 3 belly
    std::vector<engine::GameObject*> foodleftovers;  // crumbs around the mouth
    engine::GameObject* ShineTeeths = nullptr;
    engine::GameObject* ShineTeethsBig = nullptr;  // the grown-up pet's; its teeth shine as well
    engine::GameObject* CuddleEffect = nullptr;
    engine::GameObject* PotionEffect = nullptr;
    engine::GameObject* BuyEffect = nullptr;
    engine::GameObject* AfterGrowEffect = nullptr;
    engine::GameObject* MakeupEffect = nullptr;

    float valuealpha = 0;  // frost opacity 0–1
    int randomx = 0;       // the last entry roll
    engine::Vec3 startScale{1, 1, 1};

    // The one writer of Issleeping. Its callers: Awake (from "issleep") and
    // ArrangManager::TurnLight (the bedroom's lamp, which also stores "issleep").
    static void setSleeping(bool asleep);

    void PlayAnim(std::string state, float fade, int layer);
    void CheckIddleState();
    void CheckTutorialAnims();
    void EnterAnims();
    void GoToRoom(int placement);
    void CheckIsSleeping();
    void EnableDisableColliders(std::string mode);
    void EnableDisableCharacter(bool visible);
    void SetCharacterTo(int big);
    void CheckSize();
    void FoodLeftED(bool show);
    bool FoodLeftCheck();
    void StartShineTeeths();
    void ResetFrozen();
    void ResizeChar() {}
    // The dirt overlay's opacity (0–1), set each frame by the toilet meter.
    void SetDirtAlpha(float alpha);

    // The layers of the pet's animator that code weighs or plays by hand. Their indices are
    // asked for by name once per controller and kept; both pet controllers name them alike and
    // in the same order (a content test holds them to it), so a swap keeps them too.
    enum class PetLayer { Overlay1, Bath, Sink, Makeup, Feed, Life, Head, Makeup2, Focus, Look, Count };
    // The layer's index in the current controller; -1 when it has none (logged once) or before
    // the animator has loaded.
    int layerIndex(PetLayer layer);
    void setLayerWeight(PetLayer layer, float w);
    static const char* layerName(PetLayer layer);  // its name in the pet's controllers
    // PlayAnim on a layer by name (skipped, as setLayerWeight is, when the controller lacks it).
    void PlayAnim(std::string state, float fade, PetLayer layer);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<CharacterManager>& b);

private:
    void sleepingIdle();
    void setMaterialAlpha(const char* slot, float alpha);
    std::string baseState() const;
    float layerWeight(int layer) const;
    float layerWeight(PetLayer layer);
    void setLayerWeight(int layer, float w);
    // True while an overlay layer (Overlay1, the bath, the sink or the make-up) weighs on the pet.
    bool overlayShown();
    engine::SequenceHandle shine_ = 0;
    std::string layersOf_;  // the controller layerIndices_ was read from; "" none yet
    int layerIndices_[static_cast<int>(PetLayer::Count)] = {};
};
