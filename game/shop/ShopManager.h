#pragma once
// The coin shop: the scene "Shop", loaded on top of whatever screen showed coins (the house, the
// bath, the sink, the promotions, the play rooms and games). It shows the balance and its offers;
// closing it uncovers the screen underneath and has every open screen's coin counter read the
// balance again.
//
// On the desktop there is no payment: each offer is a pack of coins granted for watching the
// native stand-in's rewarded video ("shopcoins"). An offer adds its coins only when the video's
// reward message arrives, and only the pack that asked for it.
//
// Invariants: `coins` is the stored "Coins" as last read or written here; every change is
// stored and flushed at once. A screen whose counter cannot be refreshed is logged and skipped;
// the others are refreshed all the same.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

class ShopManager : public engine::Component {
public:
    static inline ShopManager* instance = nullptr;
    static inline int coins = 0;  // the balance as the shop sees it

    engine::Text* coinstext = nullptr;
    std::string nameofscene;  // the stored "scene" read when the shop starts
    engine::GameObject* LoadingIndicator = nullptr;
    std::vector<int> PackCoins;                 // the offers' coin packs, by offer index
    engine::GameObject* NoVideoNote = nullptr;  // "no video just now", shown for a moment

    void RefreshText();
    void Close();
    void RefreshAll();
    void AddCoins(int i);
    void ShowLoading(bool i);
    // An offer's button: asks for the video that pays pack i.
    void BuyPack(int i);
    // The video's reward: the pack that asked for it is paid.
    void GetRewardWatchVideo();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<ShopManager>& b);

private:
    // The offer waiting for its video, -1 none; a shop opened again while it plays pays it too.
    static inline int pendingPack_ = -1;
    bool closing_ = false;
    engine::Sequence HideNote();
};
