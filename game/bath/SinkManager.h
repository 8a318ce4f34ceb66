#pragma once
// The sink, a scene loaded over the house: the pet at the mirror, a cloth for the food left on
// its face and a toothbrush for its teeth (BrushDrag), 5 coins for each finished step, the teeth
// fading toward a dirty shade while unbrushed and back to white while brushing, the sink's
// tutorial (1 cloth, 2 toothbrush, 3 may leave) and the way out.
//
// Coins: `coins` is the sink's copy of "Coins"; each payout writes it back at once.
#include <vector>

#include "engine/components/MaterialRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/core/HouseState.h"

namespace engine {
class Camera;
class Text;
}  // namespace engine

class SinkManager : public engine::Component {
public:
    static inline SinkManager* instance = nullptr;
    static inline bool& IamCleaning = HouseState::cleaningTeeth;  // the sink is open
    static inline int counteroftutsteps = 0;  // tutorial: 1 cloth, 2 toothbrush, 3 may leave
    static inline bool cleanedteeth = false;  // brushing went on long enough to pay
    static void setCleanedteeth(bool v) { cleanedteeth = v; }
    static inline bool isleafremove = false;  // the leftovers were wiped off: brushing may pay
    static void setIsleafremove(bool v) { isleafremove = v; }

    int coins = 0;  // the balance while at the sink
    engine::Text* coinstext = nullptr;
    engine::GameObject* CoinTemplate = nullptr;          // the coin picture shown for 3 s on a payout
    engine::Camera* maincam = nullptr;                   // the house's camera, off while at the sink
    engine::MaterialRef MatForTeeth;                     // the small pet's teeth; its colour is animated
    engine::MaterialRef MatForTeethBig;                  // the grown-up pet's teeth, given the same colour
    std::vector<engine::Color> colorsx;                  // [0] clean teeth, [1] dirty teeth
    std::vector<engine::GameObject*> TutotorialFingers;  // one per tutorial step
    // The house's interface (its HUD canvas and its overlay), hidden while at the sink.
    std::vector<engine::GameObject*> HomeInterface;
    bool clickshop = false;  // a shop request in the last 0.5 s

    void AddCoin(int i);
    void RefreshCoinDisplay();
    void Close();
    void GoToShop();
    void TutorialStep(int i);
    void ClearClickShop() { clickshop = false; }
    // The teeth's colour now (the clean colour when the scene names no teeth material).
    engine::Color teethColor() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<SinkManager>& b);

private:
    void showCoins();
    void setTeeth(engine::Color c);
};
