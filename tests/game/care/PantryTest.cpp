// The pantry's catalogue as shipped, and the rules a meal and a purchase follow, on the real
// home scene: the 58 entries with their names, pictures and prices (the authors' rule per
// group), the meal table by price, the acceptance of every potion at the borders of its rule,
// and the purchase at the border of the balance.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "game/care/DragFood.h"
#include "game/care/FoodManager.h"
#include "game/care/FoodTile.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/HappinesManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/WcValueManager.h"
#include "game/services/CoinManager.h"
#include "tests/support/TestGame.h"

namespace {

// Every test gets its own TestGame, launched into Main and run for 90 frames before the first
// check. The assertions in SetUp are fatal, so a failed launch or a null FoodManager::instance
// skips the test body, and pantry() can dereference the pointer unchecked.
struct Pantry : ::testing::Test {
    TestGame game;
    void SetUp() override {
        game.returningPlayer();
        ASSERT_TRUE(game.host->launch(std::string("Main")));
        game.frames(90);
        ASSERT_NE(FoodManager::instance, nullptr);
    }
    FoodManager& pantry() { return *FoodManager::instance; }
    engine::Store& store() { return game.host->store(); }
};

TEST_F(Pantry, CatalogueHoldsFiftyEightNamedFoodsPricedByTheGroupRule) {
    const auto& list = pantry().FoodList;
    ASSERT_EQ(list.size(), 58u);
    struct Group {
        int first, last, lo, hi;  // prices lo..hi, multiples of 5
    };
    const Group groups[] = {{0, 8, 20, 60},  {9, 17, 5, 20},   {18, 26, 50, 95},
                            {27, 35, 5, 20}, {36, 44, 50, 95}, {45, 53, 5, 20}};
    std::set<std::string> pictures;
    for (int i = 0; i < 58; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].name, "food" + std::to_string(i));
        EXPECT_EQ(list[i].key(), "Foodfood" + std::to_string(i));
        EXPECT_FALSE(list[i].SpiteOfFood.empty());
        pictures.insert(list[i].SpiteOfFood);
        EXPECT_GT(list[i].price, 0);
    }
    EXPECT_EQ(pictures.size(), 58u) << "every food has a picture of its own";
    for (const Group& g : groups)
        for (int i = g.first; i <= g.last; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(list[i].price % 5, 0);
            EXPECT_GE(list[i].price, g.lo);
            EXPECT_LE(list[i].price, g.hi);
        }
}

TEST_F(Pantry, AddFoodDirectStoresTheCountAndLeavesTheStripUntilTheNextRebuild) {
    // The strip is compared with its own starting size, so the test does not depend on how many
    // foods the save begins with.
    const int tilesBefore = static_cast<int>(game.engine().AllInstances("FoodTile").size());
    pantry().AddFoodDirect(12);
    EXPECT_EQ(store().getInt("Foodfood12", -1), 1);
    game.frames(5);
    // Five frames have passed with the new count stored, so an unchanged strip means it waits for
    // CheckFood and is not merely a frame late.
    EXPECT_EQ(static_cast<int>(game.engine().AllInstances("FoodTile").size()), tilesBefore);
    pantry().CheckFood();
    game.frames(5);
    EXPECT_EQ(static_cast<int>(game.engine().AllInstances("FoodTile").size()), tilesBefore + 1);
}

TEST_F(Pantry, BuyingAtTheBorderOfTheBalance) {
    const int price = pantry().FoodList[20].price;
    struct Case {
        const char* name;
        int coins;
        int countAfter;
        int coinsAfter;
    };
    const Case cases[] = {{"exactly the price", price, 1, 0}, {"one coin short", price - 1, 0, price - 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the count the previous case stored. With the key gone, the default of -1 tells a
        // missing key from a stored 0, and the refused purchase must leave a 0.
        store().deleteKey("Foodfood20");
        CoinManager::coins = c.coins;
        pantry().BuyItem(20);
        EXPECT_EQ(store().getInt("Foodfood20", -1), c.countAfter) << "stored whatever happened";
        EXPECT_EQ(CoinManager::coins, c.coinsAfter);
    }
}

// The pet's acceptance when a food is dropped on its mouth, by kind and meters.
struct Meters {
    float hunger, toilet, happiness, sleep;
};
// The four meters are static values shared by the whole game, so each case sets all of them and
// inherits nothing from the one before.
void setMeters(const Meters& m) {
    KitchenHangryManager::value = m.hunger;
    WcValueManager::value = m.toilet;
    HappinesManager::value = m.happiness;
    BedroomSleepManager::value = m.sleep;
}

TEST_F(Pantry, EveryFoodKindIsEatenOrRefusedAtTheBordersOfItsRule) {
    struct Case {
        const char* name;
        int food;
        Meters m;
        bool eaten;
    };
    // Food 3 needs hunger below 99 and toilet above 20. Foods 54, 55 and 56 ignore a full hunger
    // meter or their other meters and look for one below 50: sleep, happiness and hunger in turn;
    // 54 and 56 are also refused at toilet 20. Food 57 is eaten with everything at 100, and even
    // at toilet 5.
    const Case cases[] = {
        {"ordinary, hunger just under 99", 3, {98.9f, 60, 70, 70}, true},
        {"ordinary, hunger 99", 3, {99, 60, 70, 70}, false},
        {"ordinary, toilet 20", 3, {40, 20, 70, 70}, false},
        {"ordinary, toilet just over 20", 3, {40, 20.1f, 70, 70}, true},
        {"54, sleep under half", 54, {100, 60, 70, 49}, true},
        {"54, sleep half", 54, {100, 60, 70, 50}, false},
        {"54, sleep low but toilet 20", 54, {100, 20, 70, 10}, false},
        {"55, happiness under half", 55, {100, 60, 49, 70}, true},
        {"55, happiness half", 55, {100, 60, 50, 70}, false},
        {"56, hunger under half", 56, {49, 60, 70, 70}, true},
        {"56, hunger half", 56, {50, 60, 70, 70}, false},
        {"56, hunger low but toilet 20", 56, {10, 20, 70, 70}, false},
        {"57, everything full", 57, {100, 100, 100, 100}, true},
        {"57, toilet 5", 57, {100, 5, 100, 100}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store().setInt("Foodfood" + std::to_string(c.food), 1);
        // The tile exists only after a rebuild with a count above zero in the store, so the count
        // is written first and a few frames follow.
        pantry().CheckFood();
        game.frames(10);
        FoodTile* tile = nullptr;
        for (auto* comp : game.engine().AllInstances("FoodTile"))
            if (static_cast<FoodTile*>(comp)->numberinlist == c.food) tile = static_cast<FoodTile*>(comp);
        ASSERT_NE(tile, nullptr);
        auto* food = tile->gameObject()->GetComponentInChildren<DragFood>();
        ASSERT_NE(food, nullptr);
        engine::Touch t;
        t.canvasPosition = {480, 1010};
        food->OnTouchDown(t);
        // Set after the touch has begun and with no frame run before the release, so that nothing
        // in the frame loop can shift a border value such as 98.9.
        setMeters(c.m);
        food->OnTouchDrag(t);
        food->EatIt = true;  // over the mouth, as its trigger reports
        food->OnTouchUp(t);
        game.frames(20);
        EXPECT_EQ(store().getInt("Foodfood" + std::to_string(c.food), -1), c.eaten ? 0 : 1);
        if (c.eaten) {
            // The eaten food went with its tile: nothing of it may be read any more.
            bool left = false;
            for (auto* comp : game.engine().AllInstances("FoodTile"))
                left = left || static_cast<FoodTile*>(comp)->numberinlist == c.food;
            EXPECT_FALSE(left);
        } else {
            EXPECT_TRUE(food->Foodback);
        }
        // Several cases use the same food, so its count is removed before the next one stores its
        // own.
        store().deleteKey("Foodfood" + std::to_string(c.food));
        game.frames(300);  // the refused one is home again
    }
}

TEST_F(Pantry, AnOrdinaryMealFillsHungerByHalfItsPriceAndEmptiesTheToiletByAQuarter) {
    for (int food : {6, 9, 18}) {
        SCOPED_TRACE(food);
        const int price = pantry().FoodList[food].price;
        store().setInt("Foodfood" + std::to_string(food), 1);
        pantry().CheckFood();
        game.frames(10);
        DragFood* drag = nullptr;
        for (auto* comp : game.engine().AllInstances("FoodTile"))
            if (static_cast<FoodTile*>(comp)->numberinlist == food)
                drag = comp->gameObject()->GetComponentInChildren<DragFood>();
        ASSERT_NE(drag, nullptr);
        setMeters({10, 90, 70, 70});
        drag->Eat();
        EXPECT_FLOAT_EQ(KitchenHangryManager::value, 10.f + price / 2);
        EXPECT_FLOAT_EQ(WcValueManager::value, 90.f - (price / 2) / 2);
        EXPECT_FALSE(WcValueManager::isBrushTeeth);
        game.frames(20);
        EXPECT_EQ(store().getInt("Foodfood" + std::to_string(food), -1), 0);
    }
}

}  // namespace
