// The level reward cards of LevelManager: the panel that every level-up ends in, three cards
// turned one after the other (coins, foods, a spin of the prize wheel), and the living room's
// copy of the wheel that a rewarded video opens. The prizes themselves are LevelCardManager's.
//
// A card turns once per level-up: its face stays up until the next card is shown, and a
// second tap on a turned card pays nothing more (the flip flags are cleared by LevelUp).
#include <string>

#include "engine/components/AnimatorComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/care/FoodManager.h"
#include "game/core/CoreKeys.h"
#include "game/home/ArrangManager.h"
#include "game/levels/LevelCardManager.h"
#include "game/levels/LevelManager.h"
#include "game/rewards/DragBall.h"
#include "game/services/Ads.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"

using namespace engine;

namespace {

constexpr UiSound kClick = UiSound::Click;
constexpr UiSound kCardTurn = UiSound::CardTap;
constexpr UiSound kCardPrize = UiSound::Flip;
constexpr UiSound kWheelPrize = UiSound::RewardShown;
constexpr int kCoinsPerStep = 10;  // card 1 pays 5–14 steps of 10 coins
constexpr int kFewestSteps = 5;
constexpr int kStepsAfterMost = 15;
constexpr int kFoodsAfterLast = 43;  // card 2 draws from the ordinary foods 0–42
constexpr float kFoodSpacing = 80;   // canvas pixels from the card's middle to each of two foods
constexpr int kCoinRoom = 5;
constexpr int kWardrobe = 4;
constexpr int kWardrobeClothes = 5;

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// An effect shown again from its start; it goes by itself after a moment (see flash()).
void restart(GameObject* o) {
    if (!o) return;
    o->SetActive(false);
    o->SetActive(true);
}

constexpr float kEffectSeconds = 1.6f;  // how long a burst of coins or sparkles stays

void interstitialAfterCollect() {
    if (ArrangManager::ISTUTORIAL) return;
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "Level");
}

LevelCardManager* prizes() {
    if (!LevelCardManager::instance)
        log::warn("LevelManager: no LevelCardManager in the house; the prize is not given");
    return LevelCardManager::instance;
}

}  // namespace

void LevelManager::turn(int card) {
    if (card < static_cast<int>(cardanimator.size()) && cardanimator[card])
        cardanimator[card]->Play("Rotate", AnimatorComponent::kBaseLayer, 0);
}

void LevelManager::burst() {
    restart(CardParticle);
    flash(CardParticle);
}

void LevelManager::flash(GameObject* effect) {
    if (!effect) return;
    StartSequence([](GameObject* o) -> Sequence {
        co_await WaitForSeconds(kEffectSeconds);
        o->SetActive(false);
    }(effect));
}

void LevelManager::resetCards() {
    // The house's corner buttons step back while the cards are up (the room entry that closes
    // the panel brings them back), so nothing but the cards stands over the panel's shade.
    if (ArrangManager::instance) ArrangManager::instance->ButtonsDE(false);
    for (bool& f : flipped_) f = false;
    for (AnimatorComponent* a : cardanimator)
        if (a) a->Play("Back", AnimatorComponent::kBaseLayer, 0);
    show(DoubleItButton, false);
    show(CardParticle, false);
    show(Roulette, false);
    if (HowMuchCoins) HowMuchCoins->text.clear();
}

void LevelManager::markPaid(int card) {
    if (Engine::hasCurrent()) PlayerPrefs::SetInt(keys::kCardsOwed, cardsOwed() & ~card);
}

void LevelManager::FlipCard1() {
    if (birthdayOn() || flipped_[0]) return;
    flipped_[0] = true;
    turn(0);
    show(DoubleItButton, Ads::IHaveWW);
    newvalue = engine().random().range(kFewestSteps, kStepsAfterMost);
    doubled_ = false;
    // The card is marked paid in the coins' own commit (AdCoins flushes both).
    markPaid(kCardCoins);
    if (CoinManager::instance) CoinManager::instance->AdCoins(newvalue * kCoinsPerStep);
    PlayerPrefs::Save();
    if (HowMuchCoins) HowMuchCoins->text = std::to_string(newvalue * kCoinsPerStep);
    gamesounds::click(kCardPrize);
    burst();
    restart(CardCoinParticle);
    flash(CardCoinParticle);
}

void LevelManager::WatchVideoDoubleItCoins() {
    // Should the house be gone when the reward comes, the bridge pays the double into the store.
    if (Ads::IHaveWW)
        Ads::ShowVideo("CardDoubleCoins", {.add = {{std::string(keys::kCoins), newvalue * kCoinsPerStep}}});
    show(DoubleItButton, false);
}

void LevelManager::DoubleITCoins() {
    // The video's reward pays the card once more, and only once however often it is reported;
    // the card then shows what it paid in all.
    if (!doubled_ && flipped_[0]) {
        doubled_ = true;
        if (CoinManager::instance) CoinManager::instance->AdCoins(newvalue * kCoinsPerStep);
        if (HowMuchCoins) HowMuchCoins->text = std::to_string(2 * newvalue * kCoinsPerStep);
        restart(CardCoinParticle);
        flash(CardCoinParticle);
    }
    show(DoubleItButton, false);
}

void LevelManager::ClickCard1() {
    show(CloseLevelUpButton, false);
    for (size_t i = 0; i < cards.size(); ++i) show(cards[i], i == 1);
    gamesounds::click(kCardTurn);
    restart(CardParticleClose);
}

void LevelManager::showOwedCards(int owed) {
    show(LevelPanel, true);
    show(CardParticleClose, true);
    resetCards();
    // The cards paid before stay paid; the panel opens on the first one still owed.
    const int bits[3] = {kCardCoins, kCardFoods, kCardWheel};
    int first = -1;
    for (int i = 0; i < 3; ++i) {
        flipped_[i] = (owed & bits[i]) == 0;
        if (first < 0 && !flipped_[i]) first = i;
    }
    for (size_t i = 0; i < cards.size(); ++i) show(cards[i], static_cast<int>(i) == first);
    show(CloseLevelUpButton, false);
    log::info("LevelManager: the cards of the last level-up are owed (", owed, "); shown again");
}

void LevelManager::FlipCard2() {
    if (flipped_[1]) return;
    flipped_[1] = true;
    turn(1);
    Random& rnd = engine().random();
    const int count = rnd.range(1, 3);
    // The foods and the card's paid mark go to the store in one commit (the Save below).
    markPaid(kCardFoods);
    for (int k = 0; k < count; ++k) {
        const int food = rnd.range(0, kFoodsAfterLast);
        FoodManager* pantry = FoodManager::instance;
        if (pantry) pantry->AddFoodUnsaved(food);
        if (!FoodImg || !FoodCase) continue;
        GameObject* picture = engine().Instantiate(FoodImg, FoodCase);
        // One food in the middle of the card, two side by side.
        if (picture) picture->transform.position.x = count == 1 ? 0.f : (k == 0 ? -kFoodSpacing : kFoodSpacing);
        Image* img = picture ? picture->GetComponent<Image>() : nullptr;
        if (img && pantry && food < static_cast<int>(pantry->FoodList.size()))
            img->sprite = pantry->FoodList[food].SpiteOfFood;
    }
    PlayerPrefs::Save();
    gamesounds::click(kCardTurn);
    gamesounds::click(kCardPrize);
    burst();
}

Sequence LevelManager::ClearFoodPictures() {
    co_await WaitForSeconds(0.3);
    if (!FoodCase) co_return;
    for (const auto& child : FoodCase->children()) engine().Destroy(child.get());
}

void LevelManager::ClickCard2() {
    for (size_t i = 0; i < cards.size(); ++i) show(cards[i], i == 2);
    StartSequence(ClearFoodPictures());
    gamesounds::click(kCardTurn);
    restart(CardParticleClose);
}

void LevelManager::FlipCard3() {
    if (flipped_[2]) return;
    flipped_[2] = true;
    RouletteOpen(true);
    gamesounds::click(kCardPrize);
    burst();
}

void LevelManager::RouletteOpen(bool i) { show(Roulette, i); }

void LevelManager::GetAsset() {
    show(DoubleAsset, false);
    show(SetIt, false);
    LevelCardManager* cards3 = prizes();
    // The prize pays with a single flush of its own (coins, a food or a catalogue category),
    // which commits the wheel's paid mark with it.
    markPaid(kCardWheel);
    if (cards3) cards3->AddCurrectLevelAsset(DragBall::AssetRoom, DragBall::RoomSelect, DragBall::value);
    PlayerPrefs::Save();
    RouletteOpen(false);
    // Card 3's face shows the prize, with the coins for a coin segment.
    if (ImgCard3) ImgCard3->sprite = spritetoset;
    const int paid = cards3 ? cards3->valueofcoins : 0;
    if (paid > 0 && DragBall::RoomSelect == kCoinRoom) {
        if (CoinValueCard3) CoinValueCard3->text = "+ " + std::to_string(paid);
        restart(CardCoinParticle);
        flash(CardCoinParticle);
    } else if (CoinValueCard3) {
        CoinValueCard3->text.clear();
    }
    turn(2);
    show(CloseLevelUpButton, true);
    gamesounds::click(kWheelPrize);
}

void LevelManager::GetAssetLivingRoullete() {
    show(DoubleAsset2, false);
    show(SetIt2, false);
    if (LevelCardManager* p = prizes())
        p->AddCurrectLevelAsset(DragBall::AssetRoom, DragBall::RoomSelect, DragBall::value);
    show(LivingRoullete, false);
    StartSequence(ShowLivingCard());
    gamesounds::click(kWheelPrize);
}

Sequence LevelManager::ShowLivingCard() {
    co_await WaitForSeconds(0.2);
    show(CardLiving, true);
    if (imgforLivingCard) imgforLivingCard->sprite = spritetoset;
    const int paid = LevelCardManager::instance ? LevelCardManager::instance->valueofcoins : 0;
    if (paid > 0 && DragBall::RoomSelect == kCoinRoom) {
        if (CoinValueCardLiving) CoinValueCardLiving->text = "+ " + std::to_string(paid);
        restart(CoinCollectEffect);
    } else if (CoinValueCardLiving) {
        CoinValueCardLiving->text.clear();
    }
}

void LevelManager::CollectIt() {
    // The catalogue waits a moment before dressing the pet in clothes won.
    canDelay = DragBall::AssetRoom == kWardrobeClothes && DragBall::RoomSelect == kWardrobe;
    RouletteOpen(false);
    CloseLevelUp();
    if (LevelCardManager* p = prizes())
        p->AddCurrectLevelAssetAndSet(DragBall::AssetRoom, DragBall::RoomSelect, DragBall::value);
    interstitialAfterCollect();
}

void LevelManager::CollectLiving() {
    show(LivingRoullete, false);
    show(CardLiving, false);
    if (LevelCardManager* p = prizes())
        p->AddCurrectLevelAssetAndSet(DragBall::AssetRoom, DragBall::RoomSelect, DragBall::value);
    interstitialAfterCollect();
}

void LevelManager::CloseLivingCard() {
    spritetoset.clear();
    if (imgforLivingCard) imgforLivingCard->sprite.clear();
    if (CoinValueCardLiving) CoinValueCardLiving->text.clear();
    show(LivingRoullete, false);
    show(CardLiving, false);
    show(CoinCollectEffect, false);
    gamesounds::click(kClick);
}

void LevelManager::registerCards(ClassBuilder<LevelManager>& b) {
    b.field("cardanimator", &LevelManager::cardanimator);
    b.field("HowMuchCoins", &LevelManager::HowMuchCoins);
    b.field("DoubleItButton", &LevelManager::DoubleItButton);
    b.field("CardParticle", &LevelManager::CardParticle);
    b.field("FoodImg", &LevelManager::FoodImg);
    b.field("FoodCase", &LevelManager::FoodCase);
    b.field("Roulette", &LevelManager::Roulette);
    b.field("DoubleAsset", &LevelManager::DoubleAsset);
    b.field("SetIt", &LevelManager::SetIt);
    b.field("imgforLivingCard", &LevelManager::imgforLivingCard);
    b.field("CoinValueCardLiving", &LevelManager::CoinValueCardLiving);
    b.field("CoinCollectEffect", &LevelManager::CoinCollectEffect);
    b.field("DoubleAsset2", &LevelManager::DoubleAsset2);
    b.field("SetIt2", &LevelManager::SetIt2);
    b.field("CoinImg", &LevelManager::CoinImg);
    b.field("newvalue", &LevelManager::newvalue);
    b.op("FlipCard1", &LevelManager::FlipCard1);
    b.op("WatchVideoDoubleItCoins", &LevelManager::WatchVideoDoubleItCoins);
    b.op("DoubleITCoins", &LevelManager::DoubleITCoins);
    b.op("ClickCard1", &LevelManager::ClickCard1);
    b.op("FlipCard2", &LevelManager::FlipCard2);
    b.op("ClickCard2", &LevelManager::ClickCard2);
    b.op("FlipCard3", &LevelManager::FlipCard3);
    b.op("RouletteOpen", &LevelManager::RouletteOpen);
    b.op("GetAsset", &LevelManager::GetAsset);
    b.op("GetAssetLivingRoullete", &LevelManager::GetAssetLivingRoullete);
    b.op("CollectIt", &LevelManager::CollectIt);
    b.op("CollectLiving", &LevelManager::CollectLiving);
    b.op("CloseLivingCard", &LevelManager::CloseLivingCard);
}
