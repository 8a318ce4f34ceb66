// The shop's refresh of every open coin counter: each loaded screen of its list is told to read
// the balance again, a screen whose refresh throws is logged and the ones after it are still
// refreshed, and the snake game is on the list.
#include "tests/game/services/ServicesWorld.h"

#include <stdexcept>

#include "game/services/CoinCounters.h"
#include "game/services/CoinManager.h"
#include "game/shop/PromotionMenager.h"
#include "game/shop/ShopManager.h"

using namespace engine;
using services_test::calls;
using services_test::probeAs;

namespace {

class ShopRefresh : public services_test::ServicesWorld {};

TEST_F(ShopRefresh, AFailingScreenIsLoggedAndTheRestAreRefreshed) {
    // The failing screen: the music room's counter, swapped for one that throws and put back
    // however the test ends, so the case holds whichever games the build has.
    struct Swap {
        coincounters::Refresh kept = coincounters::find("SoundRoom");
        Swap() {
            coincounters::add("SoundRoom", [](Engine&) { throw std::runtime_error("the counter broke"); });
        }
        ~Swap() { coincounters::add("SoundRoom", kept); }
    } swap;
    // The snake game is still reached by name while it is missing from the build.
    const bool snake = probeAs("SnakeManager");
    writeScene("Main", R"([ { "name": "Coins", "components": [ { "type": "CoinManager" } ] } ])");
    writeScene("SoundRoom", R"([ { "name": "Room", "components": [] } ])");
    writeScene("SnakeGame", snake ? R"([ { "name": "Game", "components": [ { "type": "SnakeManager" } ] } ])"
                                  : R"([ { "name": "Game", "components": [] } ])");
    writeScene("Promotion", R"([ { "name": "Promo", "components": [ { "type": "PromotionMenager" } ] } ])");
    writeScene("Shop", R"([ { "name": "Shop", "components": [ { "type": "ShopManager" } ] } ])");
    store->setInt("Coins", 40);
    for (const char* s : {"Main", "SoundRoom", "SnakeGame", "Promotion", "Shop"})
        ASSERT_NE(eng->scenes().loadNow(s, s == std::string("Main") ? LoadMode::Single : LoadMode::Additive), nullptr)
            << s;
    frames(2);
    ASSERT_NE(ShopManager::instance, nullptr);
    // Another screen changed the balance behind everyone's back.
    store->setInt("Coins", 77);
    calls().clear();
    logged.clear();
    ShopManager::instance->RefreshAll();
    EXPECT_EQ(CoinManager::coins, 77);
    EXPECT_TRUE(loggedContaining("\"SoundRoom\"", "the counter broke"));
    if (snake) EXPECT_EQ(calls(), std::vector<std::string>{"SnakeManager.RefreshCoinDisplay()"});
    EXPECT_EQ(PromotionMenager::coins, 77) << "the screens after the failing one are refreshed too";
}

TEST_F(ShopRefresh, AddCoinsOnAMissingBalanceStartsFromFiftyAndClosingStoresIt) {
    writeScene("Main", R"([ { "name": "Coins", "components": [ { "type": "CoinManager" } ] } ])");
    writeScene("Shop", R"([ { "name": "Shop", "components": [ { "type": "ShopManager" } ] } ])");
    ASSERT_NE(eng->scenes().loadNow("Main", LoadMode::Single), nullptr);
    ASSERT_NE(eng->scenes().loadNow("Shop", LoadMode::Additive), nullptr);
    frames(2);
    EXPECT_EQ(ShopManager::coins, 50);
    ShopManager::instance->AddCoins(100);
    EXPECT_EQ(store->getInt("Coins", 0), 150);
    EXPECT_EQ(CoinManager::coins, 150);
    // The shop closes at the end of its frame and stores the balance it shows.
    ShopManager::instance->Close();
    frames(1);
    EXPECT_FALSE(eng->scenes().IsLoaded("Shop"));
    EXPECT_EQ(store->getInt("Coins", 0), 150);
    EXPECT_EQ(callsTo("ShowBanner").size(), 0u) << "no banner before the tutorial is done";
}

}  // namespace
