#pragma once
// The bath, a scene loaded over the house: its soaps (owned, bought with coins, chosen), the
// soap offer panel, the tutorial's three bath steps, and the way out. The soap itself is
// DragSoap, the foam Bubble, the shower DragShower.
//
// Soaps: "soap" holds the chosen one, "soap"+index = 1 marks one as owned. The first visit
// chooses soap 0 for nothing, which also marks it owned. A stored choice outside the list is
// logged and soap 0 is taken instead.
// Coins: `coins` is the bath's copy of "Coins"; a purchase writes it back at once, leaving
// writes it again.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/bath/Element.h"

namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

class BathRoomManager : public engine::Component {
public:
    static inline BathRoomManager* instance = nullptr;
    static inline int coins = 0;              // the balance while in the bath
    static inline int whichone = 0;           // the soap chosen last
    static inline int counteroftutsteps = 0;  // tutorial: 0 soap, 1 shower, 2 may leave
    static inline int currectsoap = 0;        // the soap shown in the offer panel

    engine::Text* coinsdispay = nullptr;
    engine::GameObject* SoapShopPanel = nullptr;
    engine::Text* Price = nullptr;
    engine::Image* SoapIco = nullptr;
    engine::GameObject* SoapCase = nullptr;              // holder of the current soap model
    std::vector<engine::Color> MaterialsForSoapBubbles;  // foam colour by soap index
    std::vector<Element> ListOfSoaps;
    engine::GameObject* SoapsPanel = nullptr;            // hidden in the tutorial
    std::vector<engine::GameObject*> TutotorialFingers;  // one per tutorial step
    engine::Camera* maincam = nullptr;                   // the house's camera, off while bathing
    // The house's interface (its HUD canvas and its overlay), hidden while bathing; the
    // tutorial's close shows it again, every other close reloads the house.
    std::vector<engine::GameObject*> HomeInterface;
    // The foam patches' group and its scale on the grown-up pet, who is taller and wider.
    engine::GameObject* FoamGroup = nullptr;
    engine::Vec3 FoamScaleBig{1, 1, 1};
    engine::GameObject* Soapclone = nullptr;  // the soap model made last; may be null
    bool clickshop = false;                   // a shop request in the last 0.5 s

    void SelectSoapDirect(int i);
    void SelectSoap(int i, int value, bool watchvideo);
    void SoapShopEnter(int b);
    void SoapShopED(int count, bool panel);
    void DisablePanel();
    void BuyDirect();
    void SetDefaultSoap();
    void CheckButtonsSoap();
    void SavePrefs();
    void GoToShop();
    void Close();
    void RefreshCoinDisplay();
    void TutorialStep(int i);
    void InvokePosition();
    void ClearClickShop() { clickshop = false; }

    // Whether soap i is owned ("soap"+i is 1).
    static bool owned(int i);
    // The foam colour of the chosen soap (white when the scene names none for it).
    engine::Color foamColor() const;
    bool offerOpen() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<BathRoomManager>& b);

private:
    bool validSoap(int i, const char* caller) const;
    void showCoins();
    void replaceModel(int i);
};
