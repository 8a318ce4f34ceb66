#include "game/playroom/CatchManager.h"

#include <array>
#include <string>

#include "engine/components/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CoreKeys.h"
#include "game/hub/PlayScreen.h"
#include "game/playroom/ButtonClickCatch.h"
#include "game/playroom/CatchRoomKeys.h"
#include "game/playroom/MoveCatch.h"
#include "game/playroom/PrizeDraw.h"
#include "game/playroom/RoomMusic.h"
#include "game/playroom/SelectButtonCheckBox.h"
#include "game/services/Ads.h"
#include "game/services/CoinCounters.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"

using namespace engine;
using playscreen::show;

namespace {
constexpr UiSound kSoundClick = UiSound::Click;
constexpr UiSound kSoundConfirm = UiSound::Confirm;
constexpr UiSound kSoundPanel = UiSound::OpenPanel;
constexpr UiSound kSoundCoins = UiSound::Coins;
constexpr UiSound kSoundBall = UiSound::Ball;
constexpr float kFollowUpCoins = 2.5f;  // a coins ball stays open longer: the coins fly
constexpr float kFollowUpOther = 1.5f;
constexpr float kPanelIconsDelay = 0.1f;
constexpr float kFlyingCoinSeconds = 1.0f;

const bool kCounterAdded = coincounters::add("CatchRoom", [](Engine& e) {
    if (auto* m = FirstInstance<CatchManager>(e)) m->RefreshCoinDisplay();
});

std::array<int, prizedraw::kPets> pieceCounts() {
    std::array<int, prizedraw::kPets> c{};
    for (int n = 1; n <= prizedraw::kPets; ++n) c[n - 1] = PlayerPrefs::GetInt(keys::petPieces(n), 0);
    return c;
}

// A choose button's colour: the tint of its button over a white face (the button keeps its
// face's colour as it draws it pressed or released), else its picture's colour.
void setColor(GameObject* o, const std::vector<Color>& colors, size_t index) {
    if (!o || index >= colors.size()) return;
    if (auto* b = o->GetComponent<Button>()) b->normalColor = colors[index];
    else if (auto* img = o->GetComponent<Image>()) img->color = colors[index];
}
}  // namespace

bool CatchManager::inTutorial() { return PlayerPrefs::GetInt(keys::kCatchRoomFirst, 0) == 0; }

void CatchManager::Awake() {
    if (!instance) instance = this;
}

void CatchManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CatchManager::Start() {
    // A game left unfinished when the room was left earlier does not carry over as a free play.
    EnterPlay = false;
    ButtonClickCatch::setClick(false);
    MoveCatch::setClick(false);
    countoftut = 0;
    coins = PlayerPrefs::GetInt(keys::kCoins, playscreen::kDefaultCoins);
    ShowCoins();
    show(PlayButton, true);
    if (!inTutorial()) {
        PetButtonIO(true);
        Tutorial(0);
    } else {
        Tutorial(1);
    }
    roommusic::start(AudioBG);
    Ads::ShowBanner("UP");
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "Catch");
}

void CatchManager::Update() {
    roommusic::fadeIn(AudioBG, engine().time().deltaTime);
    if (engine().input().backPressed() && playscreen::onTop(*this)) Close();
}

void CatchManager::ShowCoins() { playscreen::showCoins(coinstext, coins); }

void CatchManager::Tutorial(int n) {
    for (GameObject* f : TutFingers) show(f, false);
    if (n < 1 || n > 4) return;
    if (n == 1) countoftut = 0;
    ++countoftut;
    if (static_cast<size_t>(n - 1) < TutFingers.size()) show(TutFingers[n - 1], true);
}

void CatchManager::PlayIt() {
    if (EnterPlay || leaving_) return;
    if (coins - PriceForPlay < 0) {
        GoToShop();
        return;
    }
    if (inTutorial()) {
        if (countoftut != 1) return;
        Tutorial(2);
    }
    EnterPlay = true;
    show(PlayButton, false);
    coins -= PriceForPlay;
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
    ShowCoins();
    gamesounds::click(kSoundConfirm);
    show(ClickPlayEffect, true);
}

void CatchManager::StartRandomGetBall() {
    if (item) return;  // one ball out at a time
    const auto counts = pieceCounts();
    const prizedraw::Prize prize = prizedraw::draw(engine().random(), counts);
    if (prize.pet) {
        PlayerPrefs::SetInt(keys::petPieces(prize.pet), counts[prize.pet - 1] + 1);
        PlayerPrefs::Save();
    } else if (prize.ball == prizedraw::Coins) {
        randomcoins = prize.coins;
        coins = saturatingAdd(coins, prize.coins);
        PlayerPrefs::SetInt(keys::kCoins, coins);
        PlayerPrefs::Save();
    }
    count = prize.ball;
    if (static_cast<size_t>(prize.ball) < balls.size() && balls[prize.ball])
        item = engine().Instantiate(balls[prize.ball], BgForBall ? BgForBall->parent() : nullptr);
    if (item && prize.ball == prizedraw::Coins)
        if (auto* t = item->GetComponentInChildren<Text>()) t->text = "+" + std::to_string(prize.coins);
    show(BgForBall, true);
    if (inTutorial()) Tutorial(4);
}

void CatchManager::BallOpened() {
    show(ClickBallEffect, true);
    gamesounds::click(kSoundBall);
    float delay = kFollowUpOther;
    if (count == prizedraw::Coins) {
        show(CoinTemplate, true);
        Invoke("HideFlyingCoin", kFlyingCoinSeconds);
        gamesounds::click(kSoundCoins);
        show(CoinGetEffect, true);
        delay = kFollowUpCoins;
    }
    ShowCoins();
    if (inTutorial()) {
        Tutorial(0);
        PlayerPrefs::SetInt(keys::kCatchRoomFirst, 1);
        PlayerPrefs::Save();
        PetButtonIO(true);
    }
    Invoke("OpenPanelWithDelay", delay);
}

void CatchManager::HideFlyingCoin() { show(CoinTemplate, false); }

void CatchManager::OpenPanelWithDelay() {
    if (count > 1) {
        OpenPanelWithPets(true);
        Invoke("CheckMakeAlive", kPanelIconsDelay + 0.05f);
    }
    show(BgForBall, false);
    show(CoinGetEffect, false);
    show(ClickBallEffect, false);
    if (item) engine::Destroy(item);
    item = nullptr;
    count = 0;
}

void CatchManager::OpenPanelWithPets(bool i) {
    gamesounds::click(kSoundConfirm);
    if (i) {
        show(PlayButton, false);
        show(PanelPets, true);
        Invoke("ShowPieces", kPanelIconsDelay);
        Invoke("CheckMakeAlive", 2 * kPanelIconsDelay);
    } else {
        show(PanelPets, false);
        if (!EnterPlay) show(PlayButton, true);
    }
}

void CatchManager::ShowPieces() {
    const auto counts = pieceCounts();
    const std::vector<GameObject*>* icons[] = {&checkerpet1, &checkerpet2, &checkerpet3};
    for (int p = 0; p < prizedraw::kPets; ++p)
        for (size_t k = 0; k < icons[p]->size(); ++k) show((*icons[p])[k], static_cast<int>(k) < counts[p]);
}

void CatchManager::CheckMakeAlive() { refreshEntries(); }

void CatchManager::refreshEntries() {
    for (SelectButtonCheckBox* e : CheckSelect) {
        if (!e) continue;
        show(e->PanelMakeAlive, false);
        show(e->SelectButton, false);
    }
    const auto counts = pieceCounts();
    const int chosen = PlayerPrefs::GetInt(keys::kSelectedPet, 0);
    for (int n = 1; n <= prizedraw::kPets && static_cast<size_t>(n) <= CheckSelect.size(); ++n) {
        SelectButtonCheckBox* e = CheckSelect[n - 1];
        if (!e || counts[n - 1] <= prizedraw::kPieces - 1) continue;
        show(e->petcounter, false);
        show(e->PetOne, true);
        if (PlayerPrefs::GetInt(keys::petLive(n), 0) != 0) {
            show(e->MakeAlive, false);
            show(e->SelectButton, true);
            show(e->Selected, chosen == n);
            show(e->Select, chosen != n);
            setColor(e->SelectButton, SelectColor, chosen == n ? 1 : 0);
        } else {
            show(e->MakeAlive, true);
        }
    }
}

void CatchManager::OpenPanel(int i) {
    gamesounds::click(kSoundPanel);
    if (i >= 0 && static_cast<size_t>(i) < CheckSelect.size() && CheckSelect[i])
        show(CheckSelect[i]->PanelMakeAlive, true);
}

void CatchManager::ClosePanel() {
    for (SelectButtonCheckBox* e : CheckSelect)
        if (e) show(e->PanelMakeAlive, false);
}

void CatchManager::SetIsLive(int i) {
    gamesounds::click(kSoundClick);
    if (i < 1 || i > prizedraw::kPets) return;
    // Only a complete companion not yet alive can be bought.
    if (PlayerPrefs::GetInt(keys::petPieces(i), 0) < prizedraw::kPieces ||
        PlayerPrefs::GetInt(keys::petLive(i), 0) != 0) {
        ClosePanel();
        return;
    }
    if (coins - PriceOfPets < 0) {
        ClosePanel();
        GoToShop();
        return;
    }
    coins -= PriceOfPets;
    {
        // The price, the companion and the first-purchase flag in one commit.
        auto purchase = PlayerPrefs::Batch();
        PlayerPrefs::SetInt(keys::kCoins, coins);
        PlayerPrefs::SetInt(keys::petLive(i), 1);
        PlayerPrefs::SetInt(keys::kPetFirstBuy, 1);
        PlayerPrefs::Save();
    }
    ShowCoins();
    if (static_cast<size_t>(i) <= CheckSelect.size() && CheckSelect[i - 1]) {
        show(CheckSelect[i - 1]->MakeAlive, false);
        show(CheckSelect[i - 1]->SelectButton, true);
    }
    ClosePanel();
    refreshEntries();
    gamesounds::click(kSoundClick);
}

void CatchManager::MakeAliveDirectFromShop() {
    // Nothing is bought here, so nothing is recorded: "petfirstbuy" is written by SetIsLive,
    // with the purchase itself.
}

void CatchManager::SelectYourPet(int i) {
    if (i < 1 || i > prizedraw::kPets || PlayerPrefs::GetInt(keys::petLive(i), 0) == 0) return;
    PlayerPrefs::SetInt(keys::kSelectedPet, i);
    PlayerPrefs::Save();
    for (size_t k = 0; k < CheckSelect.size(); ++k) {
        SelectButtonCheckBox* e = CheckSelect[k];
        if (!e) continue;
        const bool mine = static_cast<int>(k) == i - 1;
        show(e->Select, !mine);
        show(e->Selected, mine);
        setColor(e->SelectButton, SelectColor, mine ? 1 : 0);
    }
    gamesounds::click(kSoundConfirm);
}

void CatchManager::PetButtonIO(bool i) {
    if (!PetButton) return;
    if (auto* b = PetButton->GetComponent<Button>()) b->SetInteractable(i);
}

void CatchManager::GoToShop() { playscreen::openShop(*this, clickshop, "catchroom"); }

void CatchManager::Close() {
    if (leaving_) return;
    leaving_ = true;
    gamesounds::click(kSoundClick);
    engine().scenes().LoadSceneAsync("PlayRoom", LoadMode::Single);
    PlayerPrefs::SetInt(keys::kCoins, coins);
    PlayerPrefs::Save();
}

void CatchManager::RefreshCoinDisplay() {
    coins = playscreen::loadCoins();
    ShowCoins();
}

void CatchManager::Register(ClassBuilder<CatchManager>& b) {
    b.staticField("coins", &CatchManager::coins);
    b.staticField("EnterPlay", &CatchManager::EnterPlay);
    b.staticField("countoftut", &CatchManager::countoftut);
    b.staticField("randomcoins", &CatchManager::randomcoins);
    b.field("AudioBG", &CatchManager::AudioBG);
    b.field("coinstext", &CatchManager::coinstext);
    b.field("PriceForPlay", &CatchManager::PriceForPlay);
    b.field("PriceOfPets", &CatchManager::PriceOfPets);
    b.field("PlayButton", &CatchManager::PlayButton);
    b.field("CoinTemplate", &CatchManager::CoinTemplate);
    b.field("ClickBallEffect", &CatchManager::ClickBallEffect);
    b.field("ClickPlayEffect", &CatchManager::ClickPlayEffect);
    b.field("CoinGetEffect", &CatchManager::CoinGetEffect);
    b.field("TutFingers", &CatchManager::TutFingers);
    b.field("PanelPets", &CatchManager::PanelPets);
    b.field("PetButton", &CatchManager::PetButton);
    b.field("checkerpet1", &CatchManager::checkerpet1);
    b.field("checkerpet2", &CatchManager::checkerpet2);
    b.field("checkerpet3", &CatchManager::checkerpet3);
    b.field("CheckSelect", &CatchManager::CheckSelect);
    b.field("SelectColor", &CatchManager::SelectColor);
    b.field("balls", &CatchManager::balls);
    b.field("BgForBall", &CatchManager::BgForBall);
    b.field("item", &CatchManager::item);
    b.field("count", &CatchManager::count);
    b.field("clickshop", &CatchManager::clickshop);
    b.op("PlayIt", &CatchManager::PlayIt);
    b.op("Tutorial", &CatchManager::Tutorial);
    b.op("StartRandomGetBall", &CatchManager::StartRandomGetBall);
    b.op("OpenPanelWithDelay", &CatchManager::OpenPanelWithDelay);
    b.op("OpenPanelWithPets", &CatchManager::OpenPanelWithPets);
    b.op("OpenPanel", &CatchManager::OpenPanel);
    b.op("ClosePanel", &CatchManager::ClosePanel);
    b.op("CheckMakeAlive", &CatchManager::CheckMakeAlive);
    b.op("ShowPieces", &CatchManager::ShowPieces);
    b.op("SetIsLive", &CatchManager::SetIsLive);
    b.op("SelectYourPet", &CatchManager::SelectYourPet);
    b.op("MakeAliveDirectFromShop", &CatchManager::MakeAliveDirectFromShop);
    b.op("PetButtonIO", &CatchManager::PetButtonIO);
    b.op("GoToShop", &CatchManager::GoToShop);
    b.op("Close", &CatchManager::Close);
    b.op("RefreshCoinDisplay", &CatchManager::RefreshCoinDisplay);
    b.op("ClearClickShop", &CatchManager::ClearClickShop);
    b.op("BallOpened", &CatchManager::BallOpened);
    b.op("HideFlyingCoin", &CatchManager::HideFlyingCoin);
    b.reset([] {
        instance = nullptr;
        coins = 0;
        EnterPlay = false;
        countoftut = 0;
        randomcoins = 0;
    });
}

ZUZU_REGISTER_COMPONENT(CatchManager)
