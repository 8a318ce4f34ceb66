// The home scene's coin balance: the one-time fold, paying, earning and the labels.
#include "tests/game/services/ServicesWorld.h"

#include <limits>

#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/services/CoinManager.h"
#include "game/shop/PromotionMenager.h"
#include "game/shop/ShopManager.h"

using namespace engine;
using services_test::calls;
using services_test::probeAs;

namespace {

// Loads a small home scene and compares one balance in three places: the static
// CoinManager::coins, the label's text and the store's "Coins" value. Tests that need saved values
// set them before the scene loads, because loading is when the balance is read. boot() tears down
// the engine and reopens the store on the same folder, so a value read from the store afterwards
// came from disk, and a CoinManager pointer taken earlier no longer points at a live component.
class CoinTest : public services_test::ServicesWorld {
protected:
    // A home scene with the coin manager and its HUD label, loaded as the game loads it.
    CoinManager* loadHome() {
        // CoinDisplay is a path, so it picks the Text under Canvas and not the top-level object
        // that is also called Coins.
        writeScene("Home", R"([
            { "name": "Coins", "components": [ { "type": "CoinManager", "fields": { "CoinDisplay": "Canvas/Coins" } } ] },
            { "name": "Canvas", "children": [ { "name": "Coins", "components": [ { "type": "UIRect" }, { "type": "Text" } ] } ] } ])");
        // EXPECT rather than ASSERT: a fatal assertion returns void, which does not compile in a
        // function returning a pointer.
        EXPECT_NE(eng->scenes().loadNow("Home", LoadMode::Single), nullptr);
        return CoinManager::instance;
    }
    std::string label() const {
        // Home must be loaded, as the path starts with its name. "(none)" tells a missing Text
        // from an empty one.
        auto* t = eng->FindObject("Home:Canvas/Coins")->GetComponent<Text>();
        return t ? t->text : "(none)";
    }
};

TEST_F(CoinTest, AFreshStoreStartsWithFiftyAndRemembersTheFold) {
    CoinManager* cm = loadHome();
    ASSERT_NE(cm, nullptr);
    EXPECT_EQ(CoinManager::coins, 50);
    EXPECT_EQ(label(), "50");
    boot();  // what was stored survives the process
    // The default of -1 differs from 50, so a key that was never stored fails here.
    EXPECT_EQ(store->getInt("Coins", -1), 50);
    EXPECT_EQ(store->getInt("firstlaunchhcoin", 0), 1);
}

TEST_F(CoinTest, TheOldBalancesFoldInOnce) {
    // 30 + 5 gives 35, which then replaces the 999 under "Coins".
    store->setInt("coins", 30);
    store->setInt("Diamant", 5);
    store->setInt("Coins", 999);  // not read by the fold when "coins" holds something
    CoinManager* cm = loadHome();
    EXPECT_EQ(CoinManager::coins, 35);
    EXPECT_EQ(label(), "35");
    EXPECT_EQ(store->getInt("Coins", 0), 35);

    cm->gameObject()->SetActive(false);
    cm->gameObject()->SetActive(true);  // becoming active reloads the balance
    EXPECT_EQ(CoinManager::coins, 35) << "the fold never runs again";
    boot();
    loadHome();
    EXPECT_EQ(CoinManager::coins, 35);
}

TEST_F(CoinTest, DiamondsAloneAddToTheStoredCoins) {
    // With no "coins" value set, the fold starts from "Coins" instead: 20 + 7 gives 27.
    store->setInt("Coins", 20);
    store->setInt("Diamant", 7);
    loadHome();
    EXPECT_EQ(CoinManager::coins, 27);
}

TEST_F(CoinTest, PayingMoreThanTheBalanceChangesNothingAndAsksForTheShop) {
    // Written out here because the scene also needs an ArrangManager, which loadHome leaves out.
    // The store starts empty, so the balance is 50 and a price of 60 is too much.
    writeScene("Home", R"([
        { "name": "Coins", "components": [ { "type": "CoinManager", "fields": { "CoinDisplay": "Canvas/Coins" } } ] },
        { "name": "Managers", "components": [ { "type": "ArrangManager" } ] },
        { "name": "Canvas", "children": [ { "name": "Coins", "components": [ { "type": "UIRect" }, { "type": "Text" } ] } ] } ])");
    ASSERT_NE(eng->scenes().loadNow("Home", LoadMode::Single), nullptr);
    CoinManager* cm = CoinManager::instance;
    ASSERT_NE(cm, nullptr);
    native->clear();
    cm->RemoveCoins(60);
    EXPECT_EQ(CoinManager::coins, 50);
    EXPECT_EQ(store->getInt("Coins", 0), 50);
    EXPECT_EQ(label(), "50");
    // The shop is asked for: the house marks itself as the shop's way back.
    EXPECT_EQ(store->getString("scene", ""), "main");
}

TEST_F(CoinTest, PayingTheWholeBalanceLeavesZeroOnDisk) {
    CoinManager* cm = loadHome();
    // A price equal to the balance is still accepted.
    cm->RemoveCoins(50);
    EXPECT_EQ(CoinManager::coins, 0);
    EXPECT_EQ(label(), "0");
    boot();
    EXPECT_EQ(store->getInt("Coins", -1), 0) << "flushed at once";
}

TEST_F(CoinTest, ANegativePriceIsRefusedAndTheBalanceHoldsAtTheEndsOfAnInt) {
    CoinManager* cm = loadHome();
    cm->RemoveCoins(-40);
    EXPECT_EQ(CoinManager::coins, 50) << "paying a negative price adds nothing";
    EXPECT_EQ(store->getInt("Coins", 0), 50);
    EXPECT_TRUE(loggedContaining("RemoveCoins", "negative"));

    struct Case {
        const char* name;
        int start, add, expected;
    };
    const Case cases[] = {
        {"a reward past the top stops there", std::numeric_limits<int>::max() - 10, 100,
         std::numeric_limits<int>::max()},
        {"the top itself plus one", std::numeric_limits<int>::max(), 1, std::numeric_limits<int>::max()},
        {"a debit past the bottom stops there", std::numeric_limits<int>::min() + 10, -100,
         std::numeric_limits<int>::min()},
        {"an ordinary reward", 50, 25, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoinManager::coins = c.start;
        cm->AdCoins(c.add);
        EXPECT_EQ(CoinManager::coins, c.expected);
        EXPECT_EQ(store->getInt("Coins", 0), c.expected);
        EXPECT_EQ(label(), std::to_string(c.expected));
    }
    // Paying from a balance near the bottom must not wrap round into a payment that passes.
    CoinManager::coins = std::numeric_limits<int>::min() + 5;
    cm->RemoveCoins(std::numeric_limits<int>::max());
    EXPECT_EQ(CoinManager::coins, std::numeric_limits<int>::min() + 5);
}

TEST_F(CoinTest, EarningStoresShowsAndRefreshesTheOpenShopAndPromotions) {
    // The real shop and promotion screens, each with its coin label: what they show is what
    // their refresh read from the store.
    writeScene("Shop",
               R"([ { "name": "Shop", "components": [ { "type": "ShopManager", "fields": { "coinstext": "./Label" } } ],
                              "children": [ { "name": "Label", "components": [ { "type": "UIRect" }, { "type": "Text" } ] } ] } ])");
    writeScene(
        "Promotion",
        R"([ { "name": "Promo", "components": [ { "type": "PromotionMenager", "fields": { "CoinText": "./Label" } } ],
                                   "children": [ { "name": "Label", "components": [ { "type": "UIRect" }, { "type": "Text" } ] } ] } ])");
    auto shopLabel = [&] { return eng->FindObject("Shop:Shop/Label")->GetComponent<Text>()->text; };
    auto promoLabel = [&] { return eng->FindObject("Promotion:Promo/Label")->GetComponent<Text>()->text; };
    CoinManager* cm = loadHome();
    cm->AdCoins(25);
    EXPECT_EQ(CoinManager::coins, 75);
    EXPECT_EQ(label(), "75");
    EXPECT_EQ(store->getInt("Coins", 0), 75);

    ASSERT_NE(eng->scenes().loadNow("Shop", LoadMode::Additive), nullptr);
    ShopManager::coins = 0;
    cm->AdCoins(-40);  // promotions pay with a negated price
    EXPECT_EQ(CoinManager::coins, 35);
    EXPECT_EQ(ShopManager::coins, 35) << "the open shop read the new balance";
    EXPECT_EQ(shopLabel(), "35");

    ASSERT_NE(eng->scenes().loadNow("Promotion", LoadMode::Additive), nullptr);
    cm->AdCoins(5);
    EXPECT_EQ(ShopManager::coins, 40);
    EXPECT_EQ(shopLabel(), "40");
    EXPECT_EQ(PromotionMenager::coins, 40) << "the open promotion read the new balance";
    EXPECT_EQ(promoLabel(), "40");

    // A closed screen is not refreshed.
    eng->scenes().UnloadScene("Shop");
    frames(1);
    ASSERT_FALSE(eng->scenes().IsLoaded("Shop"));
    cm->AdCoins(10);
    EXPECT_EQ(ShopManager::coins, 40);
    EXPECT_EQ(PromotionMenager::coins, 50);
}

}  // namespace
