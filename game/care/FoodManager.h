#pragma once
// The pantry: the food catalogue (58 entries, six groups of nine ordinary foods and four
// potions), the counts owned and their storage, and the strip of plates in the kitchen that
// shows them. The catalogue index (0–57) names a food everywhere: tiles, the supermarket, level
// cards and rewards.
//
// Storage: the count of food i is the int under "Food" + FoodList[i].name ("Foodfood3"); a
// missing key is 0, and so is a stored value that is negative or not an int (it is rewritten
// on the next change). Every change is stored and flushed at once.
// Tutorial: the strip shows food 0 once and no video plate, whatever is stored, and stores
// nothing until that food is eaten.
// Errors: a catalogue index outside 0–57 from any caller is logged and changes nothing.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"
#include "game/care/Foods.h"
#include "game/core/Listening.h"

class FoodTile;
class FoodList;

class FoodManager : public engine::Component {
public:
    static constexpr int kFoodCount = 58;
    static constexpr int kFirstPotion = 54;
    static inline FoodManager* instance = nullptr;

    std::vector<Foods> FoodList;                   // the catalogue, by index
    engine::ObjectTemplate template_;              // a food tile ("template" in scene files)
    engine::ObjectTemplate PlateTemplate;          // an empty plate
    engine::GameObject* StripCase = nullptr;       // the strip; its children are the slots
    engine::GameObject* EatColl = nullptr;         // the mouth target, shown while a food is held
    engine::GameObject* ParticlePotion = nullptr;  // shown after a potion
    // Transient: the last tile or plate made.
    engine::GameObject* foodimg = nullptr;
    engine::GameObject* plate = nullptr;
    FoodTile* FoodScript = nullptr;

    void CheckFood();
    void AddFoodDirect(int i);
    // The same without the flush, for a caller that commits the food together with more (a
    // reward card's foods and its paid mark). False for a food the pantry does not have.
    bool AddFoodUnsaved(int i);
    void BuyItem(int i);
    void EatObject(int i);
    void ShowItem(int i);
    void AddPlate();
    void CheckPlate();
    void CheckPlateOnStart();
    void CheckOrderfood();
    void RemoveCheck();
    void ShowVideoFood();
    void testrandomfood();
    void SetNamesOfFood();
    void SetPricesEditor();

    // The stored count of food i (0 for a bad index or a bad stored value).
    int storedCount(int i) const;
    int StoredCount(int i) { return storedCount(i); }
    static bool validIndex(int i, const char* caller);
    static bool isPotion(int i) { return i >= kFirstPotion && i < kFoodCount; }
    // Puts the mouth target over the pet's mouth and shows or hides it.
    void showEatColl(bool show);
    // A tile leaves the strip: the transient fields let go of it.
    void forgetTile(FoodTile* tile);
    // Shows the potion effect briefly.
    void showPotionEffect();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<FoodManager>& b);

private:
    Listening listening_;  // on the house's and the services' events while this is the instance
    void storeCount(int i, int count);
    class ::FoodList* strip() const;
    engine::SequenceHandle potion_ = 0;
};
