#include "game/levels/LevelManager.h"

#include <algorithm>
#include <string>

#include "engine/components/AnimatorComponent.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/Experience.h"
#include "game/core/HappinesManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/WcValueManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/rewards/DragBall.h"
#include "game/services/Ads.h"
#include "game/services/GameSounds.h"
#include "game/services/StoredRange.h"
#include "game/voice/CharacterControllSound.h"

using namespace engine;

namespace {
void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

// The sound numbers of the level-up (the tables of UISounds in the home scene).
constexpr UiSound kClick = UiSound::Click;
constexpr UiSound kBirthdayCheer = UiSound::Birthday;
constexpr UiSound kLevelUpFanfare = UiSound::LevelUp;
constexpr UiSound kPop = UiSound::Pop;

// keys::kLevelUpPending is 1 from the start of a birthday until its level is counted (LevelUp):
// the experience was spent when the party began, so a game that quits or dies while the
// birthday set is shown must keep the level-up it owes and hold the birthday again on the next
// entry.
bool levelUpPending() { return PlayerPrefs::GetInt(keys::kLevelUpPending, 0) == 1; }
}  // namespace

void LevelManager::Awake() {
    if (instance) return;
    instance = this;
    Experience::setLevelToGrow(&LevelToGrow);
    // What the classes beneath tell the level manager: experience earned, and a wheel's prize
    // taken (the living room's wheel, or the level-up's).
    experienceListener_ = Experience::Earned.AddListener([this](float xp) { AdXp(xp); });
    prizeListener_ = DragBall::PrizeTaken.AddListener([this](bool livingRoom) {
        if (livingRoom) GetAssetLivingRoullete();
        else GetAsset();
    });
    // The back key closes the level-up among the house's first panels and the living room's
    // card last; a won wheel video shows the living room's wheel.
    listening_.on(ArrangManager::PanelsClosing, [this] {
        if (LevelPanel && LevelPanel->activeInHierarchy()) CloseLevelUp();
    });
    listening_.on(ArrangManager::LastPanelsClosing, [this] {
        if (CardLiving && CardLiving->activeInHierarchy()) CloseLivingCard();
    });
    listening_.on(CharacterControllSound::BirthdayClosing, [this] {
        if (RoomManager::instance) RoomManager::instance->GoToLiving();
        if (BirthDayRoom) BirthDayRoom->SetActive(false);
        // The party's music loops; it ends with the party rather than playing on over the house.
        gamesounds::scene(SceneMusic::Birthday, false);
        LevelUp();
    });
    listening_.on(Ads::LivingRoomWheelWanted, [this](GameObject*& wheel) { wheel = LivingRoullete; });
}

void LevelManager::OnDestroy() {
    // Whether or not this is still the instance (a fresh start clears that first).
    listening_.clear();
    if (Experience::levelToGrow == &LevelToGrow) Experience::setLevelToGrow(nullptr);
    if (instance != this) return;
    instance = nullptr;
    Experience::Earned.RemoveListener(experienceListener_);
    DragBall::PrizeTaken.RemoveListener(prizeListener_);
}

void LevelManager::Start() {
    if (ArrangManager::ISTUTORIAL) {
        PlayerPrefs::SetInt(keys::kLevel, 1);
        LevelCurrect = 1;
        PlayerPrefs::SetFloat(keys::kXplvl, 0);
        PlayerPrefs::Save();
    } else {
        LevelCurrect = stored::GetInt(keys::kLevel, 1, 1);
    }
    if (LevelText) LevelText->text = std::to_string(LevelCurrect);
    xp = stored::GetExperience(keys::kXplvl, 0);
    // The bar opens where the player left it rather than climbing from empty at every start.
    if (LevelDisplay) LevelDisplay->fillAmount = std::clamp(xp / 100.f, 0.f, 1.f);
    show(CloseLevelUpButton, false);
    StartSequence(ReadAfterClock());
}

// The clock makes the first real entry of a new game in its first frame, after this Start has
// read the store, and grants the 100 experience of that entry in the store only. Reading it
// again once that frame has run keeps the grant from being lost (and overwritten with 0 by the
// first room entry); the store is always current, since every change of xp is written at once.
Sequence LevelManager::ReadAfterClock() {
    co_await NextFrame{};
    xp = stored::GetExperience(keys::kXplvl, xp);
    if (LevelDisplay) LevelDisplay->fillAmount = std::clamp(xp / 100.f, 0.f, 1.f);
    // A game that died or quit with the reward cards up owes the cards not yet paid.
    if (const int owed = cardsOwed(); owed != 0 && !ArrangManager::ISTUTORIAL) showOwedCards(owed);
    // A "Gift" video that ended while the house was gone owes its spin.
    if (PlayerPrefs::GetInt(keys::kGiftSpinOwed, 0) == 1 && !ArrangManager::ISTUTORIAL && LivingRoullete) {
        PlayerPrefs::DeleteKey(keys::kGiftSpinOwed);
        PlayerPrefs::Save();
        show(LivingRoullete, true);
    }
}

int LevelManager::cardsOwed() { return PlayerPrefs::GetInt(keys::kCardsOwed, 0) & kAllCards; }

bool LevelManager::birthdayOn() const {
    return birthdayRunning_ || (BirthDayRoom && BirthDayRoom->activeInHierarchy()) || growing_;
}

void LevelManager::AdXp(float value) {
    xp += value;
    const bool due = xp >= 100 || levelUpPending();
    if (due && RoomManager::RoomCount == 0 && !CharacterManager::Issleeping && !ArrangManager::CheckPanels() &&
        WcValueManager::value >= 20 && !birthdayOn()) {
        StopSequence(birthday_);
        birthday_ = StartSequence(BirthDay());
        xp = 0;
        PlayerPrefs::SetInt(keys::kLevelUpPending, 1);
    }
    PlayerPrefs::SetFloat(keys::kXplvl, xp);
    PlayerPrefs::Save();
    addit = true;
}

Sequence LevelManager::BirthDay() {
    birthdayRunning_ = true;
    ArrangManager* arrang = ArrangManager::instance;
    CharacterManager* pet = CharacterManager::instance;
    // 1. The house makes room for the party.
    if (arrang) show(arrang->HUD, false);
    if (pet) pet->EnableDisableColliders("disable");
    co_await WaitForSeconds(0.5);
    // 2. The banner announces the level about to be reached.
    show(LevelUpPanel, true);
    gamesounds::click(kLevelUpFanfare);
    if (levelUPleveltext)
        levelUPleveltext->text = std::to_string(saturatingAdd(PlayerPrefs::GetInt(keys::kLevel, 1), 1));
    co_await WaitForSeconds(1.2);
    // 3. The birthday set takes the living room's place.
    show(BirthDayRoom, true);
    // The set is a modal panel of the house (the shop, the map and the panels stay closed); the
    // room and corner buttons step back too until the party's end enters the living room.
    if ((arrang = ArrangManager::instance)) {
        arrang->ButtonsDE(false);
        arrang->TurnClothButton(false);
        for (Button* b : arrang->RoomUI)
            if (b) b->SetInteractable(false);
    }
    gamesounds::scene(SceneMusic::Birthday, true);
    if (RoomManager* rooms = RoomManager::instance; rooms && !rooms->Room.empty()) show(rooms->Room[0], false);
    pet = CharacterManager::instance;
    if (pet) {
        pet->GoToRoom(10);
        pet->EnableDisableColliders("disable");
        pet->PlayAnim("Birthday", 0, 0);
    }
    gamesounds::click(kBirthdayCheer, 1);
    co_await WaitForSeconds(0.2);
    // 4. The banner has said its piece and the HUD comes back over the party. The set stays up
    // until the pet's birthday ends, and while it shows AdXp starts no other.
    show(LevelUpPanel, false);
    if ((arrang = ArrangManager::instance)) show(arrang->HUD, true);
    birthdayRunning_ = false;
}

void LevelManager::LevelUp() {
    // 1. The reward panel first, so that CheckPanels holds the house still while the level
    // changes underneath it.
    show(LevelPanel, true);
    show(CardParticleClose, true);
    giftCards += 1;
    // 2. The level is counted in the store, which is where every reader takes it from.
    PlayerPrefs::SetInt(keys::kLevel, saturatingAdd(PlayerPrefs::GetInt(keys::kLevel, 0), 1));
    // 3. Experience starts again from empty for the new level, in the store too, so that a
    // relaunch before the card is taken does not level up twice ("giftCards" records that a
    // level-up happened; nothing reads it back yet).
    if (LevelDisplay) LevelDisplay->fillAmount = 0;
    xp = 0;
    PlayerPrefs::SetFloat(keys::kXplvl, 0);
    addit = true;
    PlayerPrefs::SetInt(keys::kGiftCards, 1);
    PlayerPrefs::SetInt(keys::kLevelUpPending, 0);     // the level owed is counted
    PlayerPrefs::SetInt(keys::kCardsOwed, kAllCards);  // and its three cards are owed with it
    // 4. The HUD shows the stored level, read back after step 2 so the two cannot differ; one
    // flush covers steps 2 to 4.
    LevelCurrect = PlayerPrefs::GetInt(keys::kLevel, 0);
    if (LevelText) LevelText->text = std::to_string(LevelCurrect);
    PlayerPrefs::Save();
    // 5. The card flow begins on the first card. The close button waits for the wheel's prize:
    // closing earlier would throw the cards not yet turned away.
    resetCards();
    for (GameObject* c : cards) show(c, false);
    if (!cards.empty()) show(cards[0], true);
    show(CloseLevelUpButton, false);
    // 6. Analytics last, once the level is stored and shown.
    const std::string level = std::to_string(PlayerPrefs::GetInt(keys::kLevel, 1));
    Ads::FlurryCall2("LevelReached : ", level);
    log::info("LevelReached :   ", level);
}

void LevelManager::CloseLevelUp() {
    // Not while a card is unpaid (the back key, the close button, a call by name): the cards
    // are the level's presents, and nothing else pays them.
    if (const int owed = cardsOwed(); owed != 0 && LevelPanel && LevelPanel->activeInHierarchy()) {
        log::info("LevelManager.CloseLevelUp: cards still owed (", owed, "); the panel stays");
        return;
    }
    spritetoset.clear();
    if (ImgCard3) ImgCard3->sprite.clear();
    if (CoinValueCard3) CoinValueCard3->text.clear();
    gamesounds::click(kClick);
    show(CloseLevelUpButton, false);
    show(LevelPanel, false);
    show(CardCoinParticle, false);
    if (PlayerPrefs::GetInt(keys::kLevel, 0) == LevelToGrow) {
        StartSequence(GrowUp());
    } else if (RoomManager::instance) {
        RoomManager::instance->GoToLiving();
    }
}

Sequence LevelManager::GrowUp() {
    growing_ = true;
    // 1. The milestone: the set's sparkles and banner around the pet as it grows.
    show(GrowUpRoom, true);
    if (RoomManager::instance) show(RoomManager::instance->Gift, false);
    if (ArrangManager::instance) show(ArrangManager::instance->CanvasMain, false);
    if (CharacterManager* pet = CharacterManager::instance) {
        pet->GoToRoom(11);
        pet->EnableDisableColliders("disable");
        if (pet->CharAnim) pet->CharAnim->Play("Level_small_to_big", AnimatorComponent::kBaseLayer, 0);
    }
    co_await WaitForSeconds(4);
    // 2. The grown-up pet comes home with a pop.
    show(GrowUpRoom, false);
    CharacterManager* pet = CharacterManager::instance;
    if (pet) {
        pet->SetCharacterTo(1);
        pet->CheckSize();
    }
    if (RoomManager::instance) RoomManager::instance->GoToLiving();
    if (ArrangManager::instance) show(ArrangManager::instance->CanvasMain, true);
    growing_ = false;
    pet = CharacterManager::instance;
    GameObject* burst = pet ? pet->AfterGrowEffect : nullptr;
    if (!burst) co_return;
    show(burst, true);
    gamesounds::click(kPop);
    // The burst swells past its size and settles (about a third of a second), then fades out
    // with the sparkles it carries.
    const Vec3 rest = burst->transform.scale;
    const float popSeconds = 0.35f;
    for (float t = 0; t < popSeconds; t += std::max(1e-3f, engine().time().deltaTime)) {
        float k = t / popSeconds;
        float s = k < 0.6f ? 0.3f + (1.15f - 0.3f) * (k / 0.6f) : 1.15f - 0.15f * ((k - 0.6f) / 0.4f);
        burst->transform.scale = {rest.x * s, rest.y * s, rest.z};
        co_await NextFrame{};
    }
    burst->transform.scale = rest;
    co_await WaitForSeconds(1.2);
    show(burst, false);
}

void LevelManager::Update() {
    if (!addit || !LevelDisplay) return;
    if (LevelDisplay->fillAmount < xp / 100.f - 0.01f)
        LevelDisplay->fillAmount = std::min(1.f, LevelDisplay->fillAmount + engine().time().deltaTime * 0.125f);
}

void LevelManager::OpenMap() {
    if (ArrangManager::ISTUTORIAL || clickmap || ArrangManager::CheckPanels() || engine().scenes().IsLoaded("BathRoom"))
        return;
    gamesounds::click(kClick);
    gamesounds::scene(SceneMusic::Menus, true);
    engine().scenes().LoadScene("Level", LoadMode::Additive);
    clickmap = true;
    StartSequence(ClickMapCooldown());
}

Sequence LevelManager::ClickMapCooldown() {
    co_await WaitForSeconds(0.5);
    clickmap = false;
}

void LevelManager::ResetToZero() {
    HappinesManager::setValue(0);
    KitchenHangryManager::setValue(0);
    WcValueManager::setValue(0);
    BedroomSleepManager::setValue(0);
}

void LevelManager::Register(ClassBuilder<LevelManager>& b) {
    b.field("LevelText", &LevelManager::LevelText);
    b.field("LevelDisplay", &LevelManager::LevelDisplay);
    b.field("BirthDayRoom", &LevelManager::BirthDayRoom);
    b.field("GrowUpRoom", &LevelManager::GrowUpRoom);
    b.field("LevelUpPanel", &LevelManager::LevelUpPanel);
    b.field("levelUPleveltext", &LevelManager::levelUPleveltext);
    b.field("LevelPanel", &LevelManager::LevelPanel);
    b.field("cards", &LevelManager::cards);
    b.field("CardParticleClose", &LevelManager::CardParticleClose);
    b.field("CloseLevelUpButton", &LevelManager::CloseLevelUpButton);
    b.field("CardCoinParticle", &LevelManager::CardCoinParticle);
    b.field("ImgCard3", &LevelManager::ImgCard3);
    b.field("CoinValueCard3", &LevelManager::CoinValueCard3);
    b.field("spritetoset", &LevelManager::spritetoset);
    b.field("LivingRoullete", &LevelManager::LivingRoullete);
    b.field("CardLiving", &LevelManager::CardLiving);
    b.field("addit", &LevelManager::addit);
    b.field("LevelToGrow", &LevelManager::LevelToGrow);
    b.field("giftCards", &LevelManager::giftCards);
    b.field("clickmap", &LevelManager::clickmap);
    b.staticField("LevelCurrect", &LevelManager::LevelCurrect);
    b.staticField("xp", &LevelManager::xp);
    b.staticField("canDelay", &LevelManager::canDelay);
    b.op("AdXp", &LevelManager::AdXp);
    b.op("LevelUp", &LevelManager::LevelUp);
    b.op("CloseLevelUp", &LevelManager::CloseLevelUp);
    b.op("OpenMap", &LevelManager::OpenMap);
    b.op("ResetToZero", &LevelManager::ResetToZero);
    registerCards(b);
    b.reset([] {
        instance = nullptr;
        Experience::Earned.RemoveAllListeners();
        Experience::setLevelToGrow(nullptr);
        LevelCurrect = 1;
        xp = 0;
        canDelay = false;
    });
}

ZUZU_REGISTER_COMPONENT(LevelManager)

namespace {
// The pet beneath asks whether the birthday set is shown.
const bool kBirthdayHandedIn = (HouseState::setBirthdaySetHook([]() -> GameObject* {
                                    return LevelManager::instance ? LevelManager::instance->BirthDayRoom : nullptr;
                                }),
                                true);
}  // namespace
