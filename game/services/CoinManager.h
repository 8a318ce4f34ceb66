#pragma once
// The coin balance of the home scene: the one place there that adds and removes coins, and the
// HUD and supermarket labels that show it. Other scenes keep their own copy and write "Coins"
// themselves; this picks their changes up whenever its object becomes active
// (RefreshCoinDisplay reads "Coins" again).
//
// Invariants: every change of `coins` is stored under "Coins" and flushed at once (inside a
// purchase's PlayerPrefs::Batch, with the goods in the batch's one commit); paying more
// than the balance changes nothing (AdCoins, which promotions use with a negated price, may
// take the balance below 0). The old balances "coins" and "Diamant" are folded into "Coins"
// once per device ("firstlaunchhcoin" = 1 afterwards).
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Engine;
class Text;
}  // namespace engine

class CoinManager : public engine::Component {
public:
    static inline CoinManager* instance = nullptr;
    static inline int coins = 0;  // the balance, in coins
    // For the screens above that show or sell coins: CoinsAdded after AdCoins stored the new
    // balance (the shop and the promotion refresh theirs when open); TooFewCoins when a payment
    // was refused for want of coins (the house opens the shop).
    static inline engine::Event<> CoinsAdded;
    static inline engine::Event<> TooFewCoins;
    // A screen's listener on CoinsAdded: `refresh` runs while the scene `scene` is loaded.
    // `scene` must outlive the process. Returns the listener's id.
    static int refreshWhileOpen(std::string_view scene, void (*refresh)(engine::Engine&));

    engine::Text* CoinDisplay = nullptr;             // HUD label (may be null)
    engine::Text* CoinDisplaySuperMarket = nullptr;  // supermarket panel label (may be null)

    void RefreshCoinDisplay();
    void AdCoins(int value);
    void RemoveCoins(int value);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<CoinManager>& b);

private:
    void showCoins();
};
