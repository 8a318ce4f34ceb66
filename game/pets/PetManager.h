#pragma once
// The companion pet in the house: the one the player chose in the catch room ("SelectedPet"),
// shown beside the main pet. It follows the main pet from placement to placement (the house
// raises CharacterManager::Placed; this class, above the house, listens), echoes the main pet's
// needs in its own moods, sulks when poked too often and now and then wishes for a mini game in
// a thought bubble.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"
#include "game/pets/PetPlacement.h"

namespace engine {
class AnimatorComponent;
}

class PetManager : public engine::Component {
public:
    static inline PetManager* instance = nullptr;
    static inline int counterforpunch = 0;   // pokes counted
    static inline float TimetoEndPunch = 0;  // seconds since the count last started over

    std::vector<engine::ObjectTemplate> YourPets;  // the roster, element n − 1 for companion n
    engine::GameObject* CaseForPet = nullptr;      // the holder the shown companion is placed under
    engine::GameObject* PetCurrect = nullptr;      // the companion shown
    engine::AnimatorComponent* AnimPet = nullptr;  // its animator
    std::vector<ValueSets> PrefsForPet;            // placements by the main pet's placement index
    engine::Vec3 NormalScale{1, 1, 1};
    engine::Vec3 BedroomScale{1, 1, 1};             // at placement 7, the bed close-up
    engine::GameObject* ThinkMiniGame = nullptr;    // the thought bubble
    std::vector<engine::GameObject*> ThinkChooice;  // one wish picture per companion, roster order
    engine::Vec3 ThinkOffset{0, 0, 0};              // where the bubble floats, from the companion

    void CheckMiniChar(bool rebuild);
    void GoToRoom(int placement);
    void CheckAnimState(int placement);
    void PlayAnim(std::string state, float fade);
    void AddPet(int n);
    void RemoveTempChar();
    void EnableDisablePet(bool show);
    void CalculatePunchs(bool poke);
    void EDMiniCharThink(bool show);
    void CheckBoxInKitchen() {}

    // Pokes needed beyond this count before the next one makes the companion sulk, and the
    // window after which a smaller count is forgotten.
    static constexpr int kPokesBeforeSulk = 7;
    static constexpr float kPokeWindow = 1.2f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<PetManager>& b);

private:
    static int selected();
    std::string baseState() const;
    void clearCase();
    int placement_ = -1;  // the main pet's last placement; -1 none seen yet
    int placedListener_ = 0, sleepListener_ = 0, shownListener_ = 0;
};
