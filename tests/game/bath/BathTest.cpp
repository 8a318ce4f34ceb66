// The bath's soaps as shipped and their purchase at the border of the balance, on the real bath
// over the real house: six soaps, the first free, the rest dearer one after the other, one not
// for sale, each with its three markers and a foam colour of its own; each soap for sale is
// bought with exactly its price and refused (the shop opens, nothing is spent) with one coin
// fewer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "game/bath/BathKeys.h"
#include "game/bath/BathRoomManager.h"
#include "game/bath/Element.h"
#include "game/services/ServicesKeys.h"
#include "tests/support/TestGame.h"

namespace {

struct BathGame {
    TestGame game;
    void open(int coins) {
        game.returningPlayer(2);
        game.host->store().setInt(keys::kCoins, coins);
        ASSERT_TRUE(game.host->launch(std::string("Main")));
        game.frames(60);
        game.engine().scenes().LoadScene("BathRoom", engine::LoadMode::Additive);
        game.frames(3);
        ASSERT_NE(BathRoomManager::instance, nullptr);
    }
    BathRoomManager& bath() { return *BathRoomManager::instance; }
    engine::Store& store() { return game.host->store(); }
};

TEST(BathSoaps, SixSoapsTheFirstFreeOneNotForSaleEachWithMarkersAndFoam) {
    BathGame t;
    t.open(50);
    BathRoomManager& bath = t.bath();
    const auto& list = bath.ListOfSoaps;
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].cost, 0);
    EXPECT_FALSE(list[0].watchvideo);
    int forSale = 0, notForSale = 0, last = -1;
    std::set<std::string> icons;
    for (const Element& e : list) {
        SCOPED_TRACE(e.imgtoset);
        ASSERT_EQ(e.Selectedbuttons.size(), 3u);
        for (auto* marker : e.Selectedbuttons) EXPECT_NE(marker, nullptr);
        EXPECT_TRUE(e.img.definition) << "no model";
        icons.insert(e.imgtoset);
        if (e.watchvideo) {
            ++notForSale;
            continue;
        }
        ++forSale;
        EXPECT_GT(e.cost, last) << "soaps for sale get dearer down the list";
        last = e.cost;
    }
    EXPECT_EQ(icons.size(), list.size()) << "each soap has its own picture";
    EXPECT_EQ(notForSale, 1);
    EXPECT_EQ(forSale, 5);
    ASSERT_EQ(bath.MaterialsForSoapBubbles.size(), list.size());
    std::set<std::string> foams;
    for (const engine::Color& c : bath.MaterialsForSoapBubbles)
        foams.insert(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    EXPECT_EQ(foams.size(), list.size()) << "each soap foams in its own colour";
}

TEST(BathPurchase, ExactlyThePriceBuysOneCoinFewerOpensTheShop) {
    for (int soap = 1; soap <= 4; ++soap) {
        for (int lack : {0, 1}) {
            SCOPED_TRACE("soap " + std::to_string(soap) + (lack ? ", one coin short" : ", exactly the price"));
            BathGame t;
            t.open(0);
            const int price = t.bath().ListOfSoaps[soap].cost;
            // The balance the bath reads again, as after the shop.
            t.store().setInt(keys::kCoins, price - lack);
            t.bath().RefreshCoinDisplay();
            ASSERT_EQ(BathRoomManager::coins, price - lack);
            t.bath().SoapShopEnter(soap);
            t.game.frames(1);
            EXPECT_TRUE(t.bath().offerOpen());
            t.bath().BuyDirect();
            t.game.frames(2);
            EXPECT_FALSE(t.bath().offerOpen());
            if (lack) {
                EXPECT_TRUE(t.game.engine().scenes().IsLoaded("Shop"));
                EXPECT_EQ(t.store().getInt(keys::kCoins, -1), price - 1);
                EXPECT_FALSE(t.store().hasKey(keys::soapOwnedKey(soap)));
                EXPECT_EQ(t.store().getInt(keys::kSoap, -1), 0);
            } else {
                EXPECT_FALSE(t.game.engine().scenes().IsLoaded("Shop"));
                EXPECT_EQ(t.store().getInt(keys::kCoins, -1), 0);
                EXPECT_EQ(t.store().getInt(keys::soapOwnedKey(soap), 0), 1);
                EXPECT_EQ(t.store().getInt(keys::kSoap, -1), soap);
            }
        }
    }
}

}  // namespace

namespace {

// A soap entry in a scene file that is not one: the loader is told what is wrong and where.
TEST(SoapEntry, ABadEntryNamesWhatIsWrong) {
    struct Case {
        const char* name;
        const char* json;
        const char* error;  // a part of the message
    } cases[] = {
        {"not an object", "[1, 2]", "expected a soap entry"},
        {"a typo", R"({"costt": 3})", "unknown soap entry property \"costt\""},
        {"a price that is text", R"({"cost": "ten"})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FieldContext ctx;
        ctx.jsonPath = "fields.ListOfSoaps[0]";
        Element e;
        EXPECT_FALSE(engine::FieldCodec<Element>::read(nlohmann::json::parse(c.json), e, ctx));
        EXPECT_NE(ctx.error.find(c.error), std::string::npos) << ctx.error;
        EXPECT_FALSE(ctx.error.empty());
    }
    engine::FieldContext ok;
    Element e;
    ASSERT_TRUE(engine::FieldCodec<Element>::read(
        nlohmann::json::parse(R"({"cost": 40, "watchvideo": true, "imgtoset": "bath_soap_1"})"), e, ok))
        << ok.error;
    EXPECT_EQ(e.cost, 40);
    EXPECT_TRUE(e.watchvideo);
    EXPECT_EQ(e.imgtoset, "bath_soap_1");
}

}  // namespace
