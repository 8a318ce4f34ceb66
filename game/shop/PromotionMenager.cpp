#include "game/shop/PromotionMenager.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/bath/BathKeys.h"
#include "game/care/FoodManager.h"
#include "game/rewards/RewardsKeys.h"
#include "game/services/Ads.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"
#include "game/services/StoredRange.h"
#include "game/shop/PromoCard.h"
#include "game/shop/ShopKeys.h"

using namespace engine;

namespace {

constexpr std::string_view kPromotionScene = "Promotion";
constexpr UiSound kClick = UiSound::Click;
constexpr UiSound kOpen = UiSound::Shop;

// The kind and item of an offer template, as its PromoCard says in the scene file, so that a
// draw can be checked before anything is placed.
std::pair<std::string, int> offerOf(const ObjectTemplate& t) {
    // A template that can't be read gets the empty kind, which counts as not owned, so the slot-1
    // draw may still pick it.
    if (!t.definition) return {"", 0};
    const nlohmann::json& d = *t.definition;
    auto comps = d.find("components");
    if (comps == d.end() || !comps->is_array()) return {"", 0};
    for (const auto& c : *comps) {
        auto type = c.find("type");
        if (type == c.end() || !type->is_string() || *type != "PromoCard") continue;
        // The same defaults as PromoCard's own members, so a field left out of the scene file
        // reads here as it will on the placed card.
        std::pair<std::string, int> out{"food", 0};
        auto fields = c.find("fields");
        if (fields == c.end() || !fields->is_object()) return out;
        if (auto w = fields->find("what"); w != fields->end() && w->is_string()) out.first = w->get<std::string>();
        if (auto i = fields->find("which"); i != fields->end() && i->is_number_integer()) out.second = i->get<int>();
        return out;
    }
    return {"", 0};
}

bool owned(const ObjectTemplate& t) {
    auto [what, which] = offerOf(t);
    return PromoCard::wardrobeItemOwned(what, which);
}

// A stored pick, or the first template when it lies outside the list.
int storedPick(std::string_view key, size_t count) {
    const int v = PlayerPrefs::GetInt(key, 0);
    // With 3 templates a stored 2 stays 2, while a stored 5 or -1 becomes 0. The list must not be
    // empty, since 0 is then no valid index either; callers check that first.
    return v >= 0 && v < static_cast<int>(count) ? v : 0;
}

}  // namespace

void PromotionMenager::Awake() {
    if (!instance) instance = this;
}

void PromotionMenager::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying a second copy leaves the
    // first one reachable.
    if (instance == this) instance = nullptr;
}

void PromotionMenager::Start() {
    Ads::HideBanner();
    coins = stored::GetInt(keys::kCoins, 50, 0);
    showCoins();
    FillSlot1();
    FillSlot2();
    FillSlot4();
    // The cycle's offers are drawn and stored: until the next cycle the same ones come back.
    Ads::setNewpromotion(false);
    PlayerPrefs::Save();
}

void PromotionMenager::Update() {
    // The back key is the shop's while the shop lies on top.
    if (engine().input().backPressed() && engine().scenes().topScene() == gameObject()->scene()) Close();
}

void PromotionMenager::place(const ObjectTemplate& tmpl) {
    // With no valid template or no case the slot stays empty and `item` keeps the card placed
    // before.
    if (!tmpl || !CaseForAssets) return;
    GameObject* copy = engine().Instantiate(tmpl, CaseForAssets);
    if (copy) item = copy->GetComponent<PromoCard>();
}

void PromotionMenager::FillSlot1() {
    if (FirstAsset.empty()) return;
    const int n = static_cast<int>(FirstAsset.size());
    if (Ads::newpromotion) {
        range = engine().random().range(0, n);
        if (owned(FirstAsset[range])) {
            // The drawn item is owned already: the last template whose item is not owned takes
            // its place; with every item owned the drawn one stays and the stored pick is kept.
            int unowned = -1;
            // The loop runs on past a match. With templates 0 to 3 and only 0 and 2 not owned, a
            // draw of 1 or 3 becomes 2, while a draw of 0 never gets here.
            for (int i = 0; i < n; ++i)
                if (!owned(FirstAsset[i])) unowned = i;
            if (unowned >= 0) {
                range = unowned;
                PlayerPrefs::SetInt(keys::kPrefab1, range);
            }
        } else {
            PlayerPrefs::SetInt(keys::kPrefab1, range);
        }
    } else {
        // Ownership is not tested on a restored pick, so the slot keeps its item for the whole
        // cycle even once it is bought.
        range = storedPick(keys::kPrefab1, FirstAsset.size());
    }
    place(FirstAsset[range]);
}

void PromotionMenager::FillSlot2() {
    if (SecondAsset.empty()) return;
    if (Ads::newpromotion) {
        range2 = engine().random().range(0, static_cast<int>(SecondAsset.size()));
        PlayerPrefs::SetInt(keys::kPrefab2, range2);
    } else {
        range2 = storedPick(keys::kPrefab2, SecondAsset.size());
    }
    place(SecondAsset[range2]);
}

void PromotionMenager::FillSlot4() {
    if (Ads::newpromotion) {
        what = engine().random().range(0, 2);
        PlayerPrefs::SetInt(keys::kPrefab4What, what);
    } else {
        // Any stored value other than 1 reads as the food pack.
        what = PlayerPrefs::GetInt(keys::kPrefab4What, 0) == 1 ? 1 : 0;
    }
    // Without potion templates the food pack is placed whatever kind was drawn, which also keeps
    // the code below from indexing an empty list.
    if (what == 0 || Potions.empty()) {
        place(Food);
        return;
    }
    if (Ads::newpromotion) {
        range4 = engine().random().range(0, static_cast<int>(Potions.size()));
        PlayerPrefs::SetInt(keys::kPrefab4, range4);
    } else {
        range4 = storedPick(keys::kPrefab4, Potions.size());
    }
    place(Potions[range4]);
}

void PromotionMenager::WatchVideo() {
    if (!Ads::IHaveWW) return;
    // What the offer pays, should this screen be gone when the reward comes: a soap's owned
    // mark, or the potion and the offer's taken mark. (The food pack is drawn when it is given.)
    const std::string kind = PlayerPrefs::GetString(keys::kWhatPromotion, "");
    const int w = PlayerPrefs::GetInt(keys::kWhitchPromotion, 0);
    Ads::VideoWorth worth;
    FoodManager* pantry = FoodManager::instance;
    if (kind == "soap") worth.set = {{keys::soapOwnedKey(w), 1}};
    else if (kind == "potion" && pantry && w >= 0 && w < static_cast<int>(pantry->FoodList.size()))
        worth = {.add = {{pantry->FoodList[w].key(), 1}}, .set = {{std::string(keys::kPotionAlreadyGot), 1}}};
    Ads::ShowVideo("promotion", std::move(worth));
}

void PromotionMenager::addFoodPack() {
    FoodManager* pantry = FoodManager::instance;
    if (!pantry) {
        log::warn("PromotionMenager: no pantry in the house; the food pack is not given");
        return;
    }
    Random& rnd = Engine::current().random();
    // The upper bound is excluded. The first and third draws are independent, so a pack can hold
    // the same food twice, such as 30, 47 and 30.
    pantry->AddFoodDirect(rnd.range(27, 35));
    pantry->AddFoodDirect(rnd.range(45, 53));
    pantry->AddFoodDirect(rnd.range(27, 35));
}

void PromotionMenager::pay(int price) {
    if (CoinManager* home = CoinManager::instance) {
        home->AdCoins(-price);
        return;
    }
    coins = saturatingSub(stored::GetInt(keys::kCoins, 50, 0), price);
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
}

void PromotionMenager::GetRewardWatchVideo() {
    const std::string kind = PlayerPrefs::GetString(keys::kWhatPromotion, "");
    const int w = PlayerPrefs::GetInt(keys::kWhitchPromotion, 0);
    // The goods and the offer's taken mark in one commit.
    auto grant = PlayerPrefs::Batch();
    // The reward is what makes a food or potion offer taken for this cycle.
    if (kind == "soap") {
        PlayerPrefs::SetInt(keys::soapOwnedKey(w), 1);
    } else if (kind == "food") {
        addFoodPack();
        PlayerPrefs::SetInt(keys::kFoodAlreadyGot, 1);
    } else if (kind == "potion") {
        if (FoodManager::instance) FoodManager::instance->AddFoodDirect(w);
        PlayerPrefs::SetInt(keys::kPotionAlreadyGot, 1);
    } else {
        log::warn("PromotionMenager: a promotion video's reward with no offer chosen (\"", kind, "\"); nothing given");
    }
    PlayerPrefs::Save();
    if (!CaseForAssets) return;
    std::vector<PromoCard*> cards;
    CaseForAssets->GetComponentsInChildren<PromoCard>(cards, true);
    for (PromoCard* c : cards) c->CheckButtonState();
}

void PromotionMenager::GoToShop() {
    // Additive loading keeps this screen alive under the shop, whose RefreshAll then calls
    // RefreshCoinDisplay here.
    engine().scenes().LoadScene("Shop", LoadMode::Additive);
    gamesounds::click(kOpen);
}

void PromotionMenager::showCoins() {
    if (CoinText) CoinText->text = std::to_string(coins);
}

void PromotionMenager::RefreshCoinDisplay() {
    coins = stored::GetInt(keys::kCoins, 50, 0);
    PlayerPrefs::Save();
    showCoins();
}

void PromotionMenager::Close() {
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
    engine().scenes().UnloadScene(kPromotionScene);
    gamesounds::click(kClick);
    gamesounds::scene(SceneMusic::Menus, false);
    if (engine().scenes().sceneCount() <= 2) Ads::ShowBanner("UP");
}

void PromotionMenager::Register(ClassBuilder<PromotionMenager>& b) {
    b.field("CaseForAssets", &PromotionMenager::CaseForAssets);
    b.field("CoinText", &PromotionMenager::CoinText);
    b.field("FirstAsset", &PromotionMenager::FirstAsset);
    b.field("SecondAsset", &PromotionMenager::SecondAsset);
    b.field("Food", &PromotionMenager::Food);
    b.field("Potions", &PromotionMenager::Potions);
    b.field("range", &PromotionMenager::range);
    b.field("range2", &PromotionMenager::range2);
    b.field("what", &PromotionMenager::what);
    b.field("range4", &PromotionMenager::range4);
    b.staticField("coins", &PromotionMenager::coins);
    b.op("FillSlot1", &PromotionMenager::FillSlot1);
    b.op("FillSlot2", &PromotionMenager::FillSlot2);
    b.op("FillSlot4", &PromotionMenager::FillSlot4);
    b.op("WatchVideo", &PromotionMenager::WatchVideo);
    b.op("GetRewardWatchVideo", &PromotionMenager::GetRewardWatchVideo);
    b.op("GoToShop", &PromotionMenager::GoToShop);
    b.op("RefreshCoinDisplay", &PromotionMenager::RefreshCoinDisplay);
    b.op("Close", &PromotionMenager::Close);
    // The statics outlive any single component, so they are put back to their initial values
    // separately.
    b.reset([] {
        instance = nullptr;
        coins = 0;
    });
}

ZUZU_REGISTER_COMPONENT(PromotionMenager)

namespace {
// The balance changed beneath: the promotion screen shows it anew when it is open.
const int kCoinsListener = CoinManager::refreshWhileOpen("Promotion", [](Engine& e) {
    if (auto* promo = FirstInstance<PromotionMenager>(e)) promo->RefreshCoinDisplay();
});
}  // namespace
