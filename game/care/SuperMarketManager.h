#pragma once
// The supermarket panel of the home scene: an overview of shelves, seven shelf pages (six of
// nine foods, one of the four potions) with wrap-around paging, and the little show of a bought
// item flying into the shopping bag. The purchase itself is the pantry's BuyItem; a food button
// calls ClickOnFood first (it checks the coins before they are paid) and then BuyItem.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

class FoodManager;

namespace engine {
class Text;
}

class SuperMarketManager : public engine::Component {
public:
    static constexpr int kPotionPage = 6;
    static inline SuperMarketManager* instance = nullptr;

    std::vector<engine::GameObject*> ClassFood;        // the shelf pages; page p shows 9p..9p+8, page 6 the potions
    int i = 0;                                         // the current page
    int classCount = 0;                                // first catalogue index of the page shown: 9 × page
    engine::GameObject* Bg = nullptr;                  // the overview
    engine::GameObject* xfromcase = nullptr;           // leaves a page for the overview
    engine::GameObject* Bag = nullptr;                 // the bag's back
    engine::GameObject* BagUp = nullptr;               // the bag's front
    engine::GameObject* InstantiateObjects = nullptr;  // holds the flying items; scale 0 without a page
    engine::ObjectTemplate ItemTemplate;               // a flying item: picture and animator
    std::vector<engine::Vec3> PositionStart;           // start of the item for each of a page's nine slots
    std::vector<engine::Vec3> PositionPotion;          // start for potions 54–57
    std::vector<engine::Text*> Prices;                 // one price label per catalogue index
    FoodManager* food = nullptr;                       // the pantry
    engine::GameObject* item = nullptr;                // the last flying item

    void Turn(int page);
    void TurnNext();
    void TurnPrevious();
    void ExitFrom();
    void ClickOnFood(int index);
    void DestroyFromBag();
    void GetPrices();
    void EnterBag();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<SuperMarketManager>& b);

private:
    void hidePages();
    void showPageParts(bool show);
    int pageCount() const { return static_cast<int>(ClassFood.size()); }
};
