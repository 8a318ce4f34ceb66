#pragma once
// The mini-game hub ("MiniGames"): the coin balance, the sleep potion, the shop over the hub, the
// games started by their scene names, and the way home.
//
// Coins: `coins` is the hub's copy of "Coins"; the games read and write "Coins" themselves, so
// starting one writes nothing. Going home writes "Coins" and the last-seen time "sysString"
// together, so the house does not count the time spent here against the meters.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
struct AsyncOperation;
class Text;
}  // namespace engine

class MiniGameManager : public engine::Component {
public:
    static inline MiniGameManager* instance = nullptr;

    engine::Text* coinstext = nullptr;
    int coins = 0;
    int priceofpotion = 20;
    engine::GameObject* SleepPanel = nullptr;
    engine::GameObject* LoadingIndicator = nullptr;
    // Shown instead of a sale when the pet is already rested: a potion never lowers the meter.
    engine::GameObject* RestedNotice = nullptr;
    bool clickshop = false;

    void GoToGame(std::string Game);
    void BuyPotion();
    void SleepPanOC(bool i);
    void GoToShop();
    void Close();
    void ShowLoading(bool i);
    void RefreshCoinDisplay();
    void ClearClickShop() { clickshop = false; }
    void HideRestedNotice();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<MiniGameManager>& b);

private:
    bool leaving_ = false;
    // The game being loaded: a scene that cannot be loaded gives the hub back to the player.
    std::shared_ptr<engine::AsyncOperation> loading_;
};
