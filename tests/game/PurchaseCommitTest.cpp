// Every exchange of coins for goods reaches the save in one transaction: the coins paid and
// the goods bought are committed together, so a death of the process at any instant keeps both
// or neither (tests/kill/purchase_kill_test.py kills the game to show it; this counts the
// commits of each kind of purchase, the ones the kill test cannot reach included).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/store/Store.h"
#include "game/bath/BathRoomManager.h"
#include "game/care/FoodManager.h"
#include "game/decorating/InstatiateArrangItems.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/makeup/MakeUpManager.h"
#include "game/shop/PromoCard.h"
#include "tests/support/TestGame.h"

namespace {

struct Purchase {
    const char* name;
    // Brings the house to the purchase; returns the purchase itself (null when it cannot be made).
    std::function<std::function<void()>(TestGame&)> prepare;
    const char* goodsKey;  // a key the purchase changes besides "Coins"
};

engine::GameObject* object(TestGame& g, const char* path) { return g.engine().FindObject(path); }

const Purchase kPurchases[] = {
    {"a food", [](TestGame&) -> std::function<void()> { return [] { FoodManager::instance->BuyItem(3); }; },
     "Foodfood3"},
    {"a catalogue item",
     [](TestGame& g) -> std::function<void()> {
         auto* o = object(g, "Main:Catalogue/Living/Living-chair");
         auto* c = o ? o->GetComponent<InstatiateArrangItems>() : nullptr;
         if (!c) return nullptr;
         c->NextItem();
         return [c] { c->BuyObject(); };
     },
     "0chair1"},
    {"a make-up brush",
     [](TestGame& g) -> std::function<void()> {
         auto* m = engine::FirstInstance<MakeUpManager>(g.engine());
         if (!m) return nullptr;
         return [m] { m->BuyWatch(2); };
     },
     "0  BUYED3"},
    {"the sleep potion",
     [](TestGame& g) -> std::function<void()> {
         g.host->store().setFloat("sleepvalue", 10);
         return [] { ArrangManager::instance->ClickOnPotion(false); };
     },
     "sleepvalue"},
    {"a soap",
     [](TestGame& g) -> std::function<void()> {
         RoomManager::instance->GoToBathRoom();
         g.frames(10);
         auto* b = engine::FirstInstance<BathRoomManager>(g.engine());
         if (!b) return nullptr;
         for (int i = 0; i < static_cast<int>(b->ListOfSoaps.size()); ++i)
             if (b->ListOfSoaps[i].cost > 0 && !b->ListOfSoaps[i].watchvideo && i == 1)
                 return [b, i] { b->SelectSoapDirect(i); };
         return nullptr;
     },
     "soap1"},
    {"a promotion's food pack",
     [](TestGame& g) -> std::function<void()> {
         g.engine().scenes().LoadScene("Promotion", engine::LoadMode::Additive);
         g.frames(30);
         auto* o = object(g, "Promotion:Canvas/Panel/Offers/Food0");
         auto* card = o ? o->GetComponent<PromoCard>() : nullptr;
         if (!card) return nullptr;
         return [card] { card->Click(); };
     },
     "foodalreadygot"},
};

TEST(PurchaseCommit, EveryKindOfPurchaseIsOneTransaction) {
    for (const Purchase& p : kPurchases) {
        SCOPED_TRACE(p.name);
        TestGame g("Main", true, {{"video-ready", "no"}});
        g.returningPlayer();
        auto& s = g.host->store();
        s.setInt("Coins", 1000);
        s.flush();
        ASSERT_TRUE(g.host->launch("Main"));
        g.frames(60);
        std::function<void()> buy = p.prepare(g);
        ASSERT_TRUE(buy) << "the purchase cannot be reached";
        s.flush();
        const uint64_t before = s.stats().transactions;
        const auto goodsBefore = s.typeOf(p.goodsKey) == engine::Store::ValueType::Float
                                     ? static_cast<double>(s.getFloat(p.goodsKey))
                                     : static_cast<double>(s.getInt(p.goodsKey));
        buy();
        EXPECT_EQ(s.stats().transactions - before, 1u) << "the coins and the goods went in separate commits";
        EXPECT_LT(s.getInt("Coins"), 1000) << "nothing was paid";
        const auto goodsAfter = s.typeOf(p.goodsKey) == engine::Store::ValueType::Float
                                    ? static_cast<double>(s.getFloat(p.goodsKey))
                                    : static_cast<double>(s.getInt(p.goodsKey));
        EXPECT_GT(goodsAfter, goodsBefore) << p.goodsKey << " did not change";
    }
}

}  // namespace
