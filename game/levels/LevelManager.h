#pragma once
// Experience and levels. Care grants experience through AdXp; at 100 a level-up is due and
// starts once the pet is awake in the living room with no panel open and the toilet meter at
// 20 or more: a short banner, then the birthday set inside the house. Closing the set (the
// voice controller's CloseBirthDay) runs LevelUp, which counts the level and opens the panel of
// reward cards on its first card; closing that panel at LevelToGrow grows the pet up. The HUD
// shows the level and eases a bar toward the experience gathered; OpenMap lays the level map
// ("Level") over the house.
//
// Invariants: the stored "level" rises by exactly one per LevelUp; `xp` is not clamped (it
// stays at 100 or more while a due level-up waits); one birthday at a time: a level-up that
// falls due while the birthday runs or its set stands waits for the next AdXp.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/core/Listening.h"
#include "game/decorating/InstatiateArrangItems.h"
#include "game/services/Ads.h"

namespace engine {
class AnimatorComponent;
class Image;
class Text;
}  // namespace engine

class LevelManager : public engine::Component {
public:
    static inline LevelManager* instance = nullptr;
    static inline int LevelCurrect = 1;   // the level shown, 1 or more
    static inline float xp = 0;           // toward the next level; due at 100, not clamped
    static inline bool& canDelay = InstatiateArrangItems::delayClothes;  // the cards ask the catalogue to wait 0.15 s
    static void setCanDelay(bool v) { canDelay = v; }

    engine::Text* LevelText = nullptr;
    engine::Image* LevelDisplay = nullptr;       // fill = xp / 100, eased up
    engine::GameObject* BirthDayRoom = nullptr;  // the birthday set inside the house
    engine::GameObject* GrowUpRoom = nullptr;    // the growing-up set (sparkles, banner)
    engine::GameObject* LevelUpPanel = nullptr;  // the level-up banner
    engine::Text* levelUPleveltext = nullptr;    // the banner's level number
    engine::GameObject* LevelPanel = nullptr;    // the reward-card panel
    std::vector<engine::GameObject*> cards;      // the panel's three cards, in order
    engine::GameObject* CardParticleClose = nullptr;
    engine::GameObject* CloseLevelUpButton = nullptr;
    engine::GameObject* CardCoinParticle = nullptr;
    engine::Image* ImgCard3 = nullptr;             // card 3's prize picture
    engine::Text* CoinValueCard3 = nullptr;        // card 3's coin text
    std::string spritetoset;                       // picture of the last prize; empty: none
    engine::GameObject* LivingRoullete = nullptr;  // the living-room prize wheel
    engine::GameObject* CardLiving = nullptr;      // the living-room card
    // The reward cards (game/levels/LevelManagerCards.cpp): card 1 coins, card 2 foods, card 3
    // the prize wheel; and the living room's copy of the wheel and its card.
    std::vector<engine::AnimatorComponent*> cardanimator;  // the three cards' animators ("Rotate")
    engine::Text* HowMuchCoins = nullptr;                  // card 1: the coins paid
    engine::GameObject* DoubleItButton = nullptr;          // card 1: double them for a video
    engine::GameObject* CardParticle = nullptr;            // the burst of a turned card
    engine::ObjectTemplate FoodImg;                        // card 2: a small food picture, copied per food
    engine::GameObject* FoodCase = nullptr;                // card 2: the holder of those copies
    engine::GameObject* Roulette = nullptr;                // card 3: the panel's prize wheel
    engine::GameObject* DoubleAsset = nullptr;             // card 3: "you own them all" mark
    engine::GameObject* SetIt = nullptr;                   // card 3: "use it now"
    engine::Image* imgforLivingCard = nullptr;             // the living-room card's prize picture
    engine::Text* CoinValueCardLiving = nullptr;           // its coin text
    engine::GameObject* CoinCollectEffect = nullptr;
    engine::GameObject* DoubleAsset2 = nullptr;
    engine::GameObject* SetIt2 = nullptr;
    std::string CoinImg;    // the coin picture of a coin prize
    int newvalue = 0;       // card 1's roll, 5–14 (paid ×10)
    bool addit = false;     // xp changed; the bar animates
    int LevelToGrow = 5;    // the level at which the pet grows up
    int giftCards = 0;      // level-ups in this run of the scene
    bool clickmap = false;  // the map was opened less than 0.5 s ago

    void AdXp(float value);
    void LevelUp();
    void CloseLevelUp();
    void OpenMap();
    void ResetToZero();
    // The reward cards and the wheels' results.
    void FlipCard1();
    void WatchVideoDoubleItCoins();
    void DoubleITCoins();
    void ClickCard1();
    void FlipCard2();
    void ClickCard2();
    void FlipCard3();
    void RouletteOpen(bool i);
    void GetAsset();
    void GetAssetLivingRoullete();
    void CollectIt();
    void CollectLiving();
    void CloseLivingCard();

    // True while the birthday sequence runs or its set stands (a new one must wait).
    bool birthdayOn() const;
    // The cards of the last level-up that are not paid yet, a bit each (kCardCoins, kCardFoods,
    // kCardWheel), as stored under "levelCardsOwed": written with the level by LevelUp, each bit
    // cleared in the same commit as its card's payout. While any is owed the panel does not
    // close (its close button, the back key), and a game that died with it up shows the owed
    // cards again at its next start.
    static constexpr int kCardCoins = 1, kCardFoods = 2, kCardWheel = 4, kAllCards = 7;
    static int cardsOwed();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<LevelManager>& b);

private:
    static void registerCards(engine::ClassBuilder<LevelManager>& b);
    void turn(int card);
    void burst();
    void flash(engine::GameObject* effect);  // hides a shown effect after a moment
    void resetCards();
    static void markPaid(int card);            // clears the card's bit, unflushed: its payout's flush commits it
    void showOwedCards(int owed);              // the panel again after a restart, on the first owed card
    bool flipped_[3] = {false, false, false};  // each card turns once per level-up
    engine::Sequence ClearFoodPictures();
    engine::Sequence ShowLivingCard();
    bool doubled_ = false;  // card 1's coins were paid twice already
    engine::Sequence ReadAfterClock();
    engine::Sequence BirthDay();
    engine::Sequence GrowUp();
    engine::Sequence ClickMapCooldown();
    engine::SequenceHandle birthday_ = 0;
    Listening listening_;         // on the house's and the services' events, likewise
    int experienceListener_ = 0;  // on Experience::Earned while this is the level manager
    int prizeListener_ = 0;       // on DragBall::PrizeTaken, likewise
    bool birthdayRunning_ = false;
    bool growing_ = false;
};
