// The shop's refresh of every open coin counter: each loaded screen of its list is told to read
// the balance again, a screen whose refresh throws is logged and the ones after it are still
// refreshed, and the snake game is on the list.
#include "tests/game/services/ServicesWorld.h"

#include <stdexcept>

#include "game/services/CoinManager.h"
#include "game/shop/PromotionMenager.h"
#include "game/shop/ShopManager.h"

using namespace engine;
using services_test::calls;
using services_test::probeAs;

namespace {

// A screen controller whose coin refresh fails.
class FailingCounter : public Component {
public:
    void RefreshCoinDisplay() { throw std::runtime_error("the counter broke"); }
    static void Register(ClassBuilder<FailingCounter>& b) {
        b.op("RefreshCoinDisplay", &FailingCounter::RefreshCoinDisplay);
    }
};

// Registers the failing controller under a name no real component has yet.
bool failingAs(const std::string& name) {
    if (Registry::global().find(name)) return false;
    ClassInfo& info = Registry::global().add(name);
    info.create = [] { return std::unique_ptr<Component>(new FailingCounter()); };
    ClassBuilder<FailingCounter> b(info);
    FailingCounter::Register(b);
    return true;
}

class ShopRefresh : public services_test::ServicesWorld {};

TEST_F(ShopRefresh, AFailingScreenIsLoggedAndTheRestAreRefreshed) {
    if (!failingAs("JumpManager") || !probeAs("SnakeManager"))
        GTEST_SKIP() << "the jump and snake games exist; their own tests cover their counters";
    writeScene("Main", R"([ { "name": "Coins", "components": [ { "type": "CoinManager" } ] } ])");
    writeScene("Jump", R"([ { "name": "Game", "components": [ { "type": "JumpManager" } ] } ])");
    writeScene("SnakeGame", R"([ { "name": "Game", "components": [ { "type": "SnakeManager" } ] } ])");
    writeScene("Promotion", R"([ { "name": "Promo", "components": [ { "type": "PromotionMenager" } ] } ])");
    writeScene("Shop", R"([ { "name": "Shop", "components": [ { "type": "ShopManager" } ] } ])");
    store->setInt("Coins", 40);
    for (const char* s : {"Main", "Jump", "SnakeGame", "Promotion", "Shop"})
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
    EXPECT_TRUE(loggedContaining("JumpManager.RefreshCoinDisplay", "the counter broke"));
    EXPECT_EQ(calls(), std::vector<std::string>{"SnakeManager.RefreshCoinDisplay()"});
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
