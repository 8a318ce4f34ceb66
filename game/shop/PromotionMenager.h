#pragma once
// The promotions screen, the scene "Promotion" over the house: a wardrobe item, a second item
// and a food pack or a potion, each a copy of an offer template (PromoCard) placed in
// `CaseForAssets`. The offers are drawn anew for each promotion cycle (the house starts one at
// every qualifying room entry, Ads::newpromotion) and stored, so between cycles the same offers
// come back. The slot-1 draw prefers a wardrobe item the player does not own yet.
//
// Invariants: `coins` is this screen's copy of "Coins", reloaded by RefreshCoinDisplay and
// written back on Close; "Prefab1", "Prefab2", "Prefab4what" and "Prefab4" hold this cycle's
// picks; a pick outside its templates is taken as the first template.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}
class PromoCard;

class PromotionMenager : public engine::Component {
public:
    static inline PromotionMenager* instance = nullptr;
    static inline int coins = 0;  // this screen's copy of the balance

    engine::GameObject* CaseForAssets = nullptr;
    engine::Text* CoinText = nullptr;
    std::vector<engine::ObjectTemplate> FirstAsset;   // slot 1: wardrobe offers
    std::vector<engine::ObjectTemplate> SecondAsset;  // slot 2
    engine::ObjectTemplate Food;                      // slot 4: the food pack
    std::vector<engine::ObjectTemplate> Potions;      // slot 4: the potions
    int range = 0, range2 = 0, what = 0, range4 = 0;  // the picks of slots 1, 2, 4 (kind), 4 (item)
    PromoCard* item = nullptr;                        // the offer made last

    void FillSlot1();
    void FillSlot2();
    void FillSlot4();
    void WatchVideo();
    void GetRewardWatchVideo();
    void GoToShop();
    void RefreshCoinDisplay();
    void Close();

    // Pays price coins (through the house's balance when the house is there).
    static void pay(int price);
    // The three foods of a food pack: one of 27–34, one of 45–52, one of 27–34.
    static void addFoodPack();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<PromotionMenager>& b);

private:
    // A copy of tmpl in the case; the card it carries becomes `item`.
    void place(const engine::ObjectTemplate& tmpl);
    void showCoins();
};
