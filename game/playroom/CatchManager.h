#pragma once
// The catch room ("CatchRoom"): a claw machine paid per game (PlayIt), steered by its lever
// (MoveCatch) and fired by its catch button (ButtonClickCatch); 4.5 s after the press a prize
// ball comes out (coins, nothing, or a piece of one of three companions, game/playroom/PrizeDraw.h)
// and a tap opens it (BallClick). Four pieces make a companion, which is brought to life for
// coins and may then be chosen ("SelectedPet") to live in the house. A first visit walks the
// player through play, lever, catch and ball with a finger (`countoftut` 1..4).
//
// Coins: `coins` is the room's copy of "Coins". Paying, a coins prize and bringing a companion
// to life each write it at once, together with what they give, in one flush.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine
class SelectButtonCheckBox;

class CatchManager : public engine::Component {
public:
    static inline CatchManager* instance = nullptr;
    static inline int coins = 0;
    static inline bool EnterPlay = false;  // a paid game is in progress
    static void setEnterPlay(bool v) { EnterPlay = v; }
    static inline int countoftut = 0;   // the tutorial's step
    static inline int randomcoins = 0;  // the coins in the last coins ball

    engine::AudioSource* AudioBG = nullptr;
    engine::Text* coinstext = nullptr;
    int PriceForPlay = 10;
    int PriceOfPets = 300;
    engine::GameObject* PlayButton = nullptr;
    engine::GameObject* CoinTemplate = nullptr;
    engine::GameObject* ClickBallEffect = nullptr;
    engine::GameObject* ClickPlayEffect = nullptr;
    engine::GameObject* CoinGetEffect = nullptr;
    std::vector<engine::GameObject*> TutFingers;
    engine::GameObject* PanelPets = nullptr;
    engine::GameObject* PetButton = nullptr;
    std::vector<engine::GameObject*> checkerpet1, checkerpet2, checkerpet3;
    std::vector<SelectButtonCheckBox*> CheckSelect;
    std::vector<engine::Color> SelectColor;
    std::vector<engine::ObjectTemplate> balls;
    engine::GameObject* BgForBall = nullptr;
    engine::GameObject* item = nullptr;
    int count = 0;
    bool clickshop = false;

    // True while the first visit's tutorial runs.
    static bool inTutorial();

    void PlayIt();
    void Tutorial(int n);
    void StartRandomGetBall();
    void OpenPanelWithDelay();
    void OpenPanelWithPets(bool i);
    void OpenPanel(int i);
    void ClosePanel();
    void CheckMakeAlive();
    void ShowPieces();
    void SetIsLive(int i);
    void SelectYourPet(int i);
    void MakeAliveDirectFromShop();
    void PetButtonIO(bool i);
    void GoToShop();
    void Close();
    void RefreshCoinDisplay();
    void ClearClickShop() { clickshop = false; }
    // A tap on the ball on screen (BallClick): the coins or the piece it held are shown.
    void BallOpened();
    void HideFlyingCoin();
    void ShowCoins();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<CatchManager>& b);

private:
    void refreshEntries();
    bool leaving_ = false;
};
