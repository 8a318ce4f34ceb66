#pragma once
// The play room ("PlayRoom"): two doors (GoToCatch, GoToSound) that let a rested pet through to
// the claw machine and the music room, the sleep potion offered to a pet too sleepy to go, the
// shop over the room and the way home.
//
// Coins: `coins` is the room's copy of "Coins". Going home writes "Coins" only: the house wrote
// the last-seen time when the pet left it, so the time out here counts against the meters.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

class PlayRoomManager : public engine::Component {
public:
    static inline PlayRoomManager* instance = nullptr;
    // A door lets the pet through only while the sleep meter is above this.
    static constexpr float kDoorSleep = 20;

    engine::AudioSource* SoundBG = nullptr;
    engine::Text* coinstext = nullptr;
    engine::GameObject* SleepPanel = nullptr;
    engine::GameObject* LoadingIndicator = nullptr;
    // Shown instead of a sale when the pet is already rested: a potion never lowers the meter.
    engine::GameObject* RestedNotice = nullptr;
    int coins = 0;
    int priceofpotion = 20;
    bool clickshop = false;

    void BuyPotion();
    void SleepPanelOC(bool i);
    void GoToShop();
    void Close();
    void ShowLoading(bool i);
    void RefreshCoinDisplay();
    void ClearClickShop() { clickshop = false; }
    void HideRestedNotice();
    // A door's check: through to `scene` when rested enough, else the sleep panel.
    void TryDoor(const std::string& scene);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<PlayRoomManager>& b);

private:
    bool leaving_ = false;
};
