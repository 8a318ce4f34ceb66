#include "game/bath/BathRoomManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/bath/BathKeys.h"
#include "game/bath/CareScreen.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/TutorialManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/OpenBath.h"
#include "game/home/RoomManager.h"
#include "game/services/Ads.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"

using namespace engine;

namespace {
constexpr int kBathPlacement = 6;  // the pet's placement in the tub
// Interface and music numbers.
constexpr UiSound kSoundEnter = UiSound::Confirm, kSoundPanelOpen = UiSound::OpenPanel,
                  kSoundPanelClose = UiSound::Coins;
constexpr int kTutorialStepBathClosed = 6;

// Scene references may be left empty, so a null object is skipped rather than being an error.
void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// The first manager to wake keeps the instance; a second one leaves it alone.
void BathRoomManager::Awake() {
    if (!instance) instance = this;
}

// Clears the pointer only if it is this object's, so destroying a duplicate does not unhook the
// manager in use.
void BathRoomManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BathRoomManager::Start() {
    // 1. Ads: an interstitial only outside the tutorial; the banner always.
    if (!ArrangManager::ISTUTORIAL) {
        Ads::ShowInterstitial();
        Ads::FlurryCall2("ShowInterstitial", "BathRoom");
    }
    Ads::ShowBanner("UP");
    // 2. The tutorial starts at its soap step, with the soap list out of the way.
    if (ArrangManager::ISTUTORIAL) {
        if (TutorialManager::instance) TutorialManager::instance->Step(0);
        TutorialStep(0);
    }
    show(SoapsPanel, !ArrangManager::ISTUTORIAL);
    counteroftutsteps = 0;
    // 3. Coins and the soap.
    gamesounds::click(kSoundEnter);
    RefreshCoinDisplay();
    SetDefaultSoap();
    // 4. The pet comes into the tub; the house steps back.
    if (maincam) maincam->setEnabled(false);
    carescreen::setHomeInterface(HomeInterface, false);
    CharacterManager* pet = CharacterManager::instance;
    if (pet) {
        pet->EnableDisableColliders("disable");
        if (ArrangManager::instance) ArrangManager::instance->DisableAssetChar(true);
    }
    if (FoamGroup && CharacterManager::BigChar) FoamGroup->transform.scale = FoamScaleBig;
    gamesounds::scene(SceneMusic::Bath, true);
    if (pet) {
        pet->PlayAnim("NormalState", 0, CharacterManager::PetLayer::Bath);
        pet->setLayerWeight(CharacterManager::PetLayer::Makeup2, 0);
        pet->GoToRoom(kBathPlacement);
    }
    // The toilet room has no animated decoration to stop here; its gift waits for the house.
    Invoke("InvokePosition", 0.1f);
    if (RoomManager::instance) show(RoomManager::instance->GiftWC, false);
}

// Repeats, 0.1 s after Start, the placement that Start already asked for.
void BathRoomManager::InvokePosition() {
    if (CharacterManager::instance) CharacterManager::instance->GoToRoom(kBathPlacement);
}

void BathRoomManager::Update() {
    // The shop opened over this screen takes the back key first.
    if (engine().input().backPressed() && engine().scenes().topScene() == gameObject()->scene()) Close();
}

// A missing flag reads as 0, so a soap the save has never mentioned counts as not owned, as does a
// stored value other than 1.
bool BathRoomManager::owned(int i) { return PlayerPrefs::GetInt(keys::soapOwnedKey(i), 0) == 1; }

bool BathRoomManager::validSoap(int i, const char* caller) const {
    if (i >= 0 && i < static_cast<int>(ListOfSoaps.size())) return true;
    log::error("BathRoomManager.", caller, ": no soap ", i, " in the list (", ListOfSoaps.size(),
               " soaps); nothing changes");
    return false;
}

bool BathRoomManager::offerOpen() const { return SoapShopPanel && SoapShopPanel->activeSelf(); }

Color BathRoomManager::foamColor() const {
    int stored = PlayerPrefs::GetInt(keys::kSoap, 0);
    if (stored >= 0 && stored < static_cast<int>(MaterialsForSoapBubbles.size()))
        return MaterialsForSoapBubbles[stored];
    return {1, 1, 1, 1};
}

void BathRoomManager::showCoins() {
    if (coinsdispay) coinsdispay->text = std::to_string(coins);
}

void BathRoomManager::RefreshCoinDisplay() {
    coins = carescreen::loadCoins();
    showCoins();
}

// Passes price 0 in place of the list's cost, so the soap chosen on entry costs nothing, and
// SelectSoap marks it owned. With an empty list the index falls back to 0 and SelectSoap then
// rejects it with a log line.
void BathRoomManager::SetDefaultSoap() {
    whichone = PlayerPrefs::GetInt(keys::kSoap, 0);
    if (whichone < 0 || whichone >= static_cast<int>(ListOfSoaps.size())) {
        // A save from another version, or edited by hand: the free soap rather than none.
        log::warn("BathRoomManager: the stored soap ", whichone, " is not in the list (", ListOfSoaps.size(),
                  " soaps); soap 0 is chosen instead");
        whichone = 0;
    }
    SelectSoap(whichone, 0, false);
}

void BathRoomManager::SelectSoapDirect(int i) {
    if (!validSoap(i, "SelectSoapDirect")) return;
    SelectSoap(i, ListOfSoaps[i].cost, ListOfSoaps[i].watchvideo);
}

void BathRoomManager::SelectSoap(int i, int value, bool watchvideo) {
    if (!validSoap(i, "SelectSoap")) return;
    whichone = i;
    // Not for sale; once its video has granted it, it is chosen like any owned soap.
    if (watchvideo && !owned(i)) return;
    // A soap bought and its price in one commit: a kill never keeps one without the other.
    auto purchase = PlayerPrefs::Batch();
    // Putting back the soap already chosen costs nothing, so a balance below zero does not
    // send the player to the shop on the way into the bath.
    if (!owned(i) && value > 0) {
        if (coins - value < 0) {
            GoToShop();
            return;
        }
        coins -= value;
        showCoins();
        PlayerPrefs::SetInt(keys::kCoins, coins);
        PlayerPrefs::Save();
    }
    SavePrefs();
    CheckButtonsSoap();
    replaceModel(i);
}

// Does not check the index itself; SelectSoap has done so before calling. Without a holder the
// choice still stands, but no model is made.
void BathRoomManager::replaceModel(int i) {
    if (!SoapCase) return;
    for (auto& child : SoapCase->children()) engine().Destroy(child.get());
    Soapclone = engine().Instantiate(ListOfSoaps[i].img, SoapCase);
    // The copy keeps the model's own local place and turn: the template's transform is local.
}

void BathRoomManager::SavePrefs() {
    // A soap offered for a video, merely looked at, is not the player's: only the video's
    // reward makes it owned.
    if (whichone >= 0 && whichone < static_cast<int>(ListOfSoaps.size()) && ListOfSoaps[whichone].watchvideo &&
        !owned(whichone))
        return;
    PlayerPrefs::SetInt(keys::kSoap, whichone);
    PlayerPrefs::SetInt(keys::soapOwnedKey(whichone), 1);
    PlayerPrefs::Save();
}

void BathRoomManager::CheckButtonsSoap() {
    for (int k = 0; k < static_cast<int>(ListOfSoaps.size()); ++k) {
        const auto& m = ListOfSoaps[k].Selectedbuttons;
        auto marker = [&](size_t n, bool on) {
            if (n < m.size()) show(m[n], on);
        };
        bool have = owned(k);
        marker(0, !have);
        marker(1, have);
        marker(2, false);
    }
    int selected = PlayerPrefs::GetInt(keys::kSoap, 0);
    if (selected >= 0 && selected < static_cast<int>(ListOfSoaps.size()) &&
        ListOfSoaps[selected].Selectedbuttons.size() > 2)
        show(ListOfSoaps[selected].Selectedbuttons[2], true);
}

void BathRoomManager::SoapShopEnter(int b) {
    if (!validSoap(b, "SoapShopEnter")) return;
    // An owned soap needs no offer: it is chosen at once, without opening the panel.
    if (owned(b)) {
        SelectSoapDirect(b);
        return;
    }
    SoapShopED(b, true);
    SavePrefs();
    CheckButtonsSoap();
}

// Serves both opening and closing. The index is kept in `currectsoap` because BuyDirect and
// DisablePanel take no argument and act on the soap shown last.
void BathRoomManager::SoapShopED(int count, bool panel) {
    if (!validSoap(count, "SoapShopED")) return;
    currectsoap = count;
    show(SoapShopPanel, panel);
    gamesounds::click(panel ? kSoundPanelOpen : kSoundPanelClose);
    if (SoapIco) SoapIco->sprite = ListOfSoaps[count].imgtoset;
    if (Price) Price->text = std::to_string(ListOfSoaps[count].cost);
}

// The panel closes whatever the selection led to, including a purchase refused for lack of coins.
void BathRoomManager::BuyDirect() {
    SelectSoapDirect(currectsoap);
    DisablePanel();
}

void BathRoomManager::DisablePanel() { SoapShopED(currectsoap, false); }

// The shop stays shut during the tutorial, so a soap that costs too much then has no effect on the
// screen.
void BathRoomManager::GoToShop() {
    if (ArrangManager::ISTUTORIAL) return;
    carescreen::openShop(*this, clickshop, "bathroom");
}

// Shows the finger whose index equals the step and hides the others. With two fingers, step 2
// hides both, yet the counter still reaches 2, the value Close waits for.
void BathRoomManager::TutorialStep(int i) {
    for (size_t k = 0; k < TutotorialFingers.size(); ++k) show(TutotorialFingers[k], static_cast<int>(k) == i);
    counteroftutsteps = i;
}

void BathRoomManager::Close() {
    if (ArrangManager::ISTUTORIAL && counteroftutsteps != 2) return;
    OpenBath::setClick(false);
    // The bath's bubbly music stays in the bath: the house has none of its own to take over.
    gamesounds::scene(SceneMusic::Bath, false);
    carescreen::leave("BathRoom", coins, maincam, HomeInterface, kTutorialStepBathClosed);
    if (CharacterManager::instance) CharacterManager::instance->ResetFrozen();
}

void BathRoomManager::Register(ClassBuilder<BathRoomManager>& b) {
    b.staticField("coins", &BathRoomManager::coins);
    b.staticField("whichone", &BathRoomManager::whichone);
    b.staticField("counteroftutsteps", &BathRoomManager::counteroftutsteps);
    b.staticField("currectsoap", &BathRoomManager::currectsoap);
    b.field("coinsdispay", &BathRoomManager::coinsdispay);
    b.field("SoapShopPanel", &BathRoomManager::SoapShopPanel);
    b.field("Price", &BathRoomManager::Price);
    b.field("SoapIco", &BathRoomManager::SoapIco);
    b.field("SoapCase", &BathRoomManager::SoapCase);
    b.field("MaterialsForSoapBubbles", &BathRoomManager::MaterialsForSoapBubbles);
    b.field("ListOfSoaps", &BathRoomManager::ListOfSoaps);
    b.field("SoapsPanel", &BathRoomManager::SoapsPanel);
    b.field("TutotorialFingers", &BathRoomManager::TutotorialFingers);
    b.field("maincam", &BathRoomManager::maincam);
    b.field("HomeInterface", &BathRoomManager::HomeInterface);
    b.field("FoamGroup", &BathRoomManager::FoamGroup);
    b.field("FoamScaleBig", &BathRoomManager::FoamScaleBig);
    b.field("Soapclone", &BathRoomManager::Soapclone);
    b.field("clickshop", &BathRoomManager::clickshop);
    b.op("SelectSoapDirect", &BathRoomManager::SelectSoapDirect);
    b.op("SelectSoap", &BathRoomManager::SelectSoap);
    b.op("SoapShopEnter", &BathRoomManager::SoapShopEnter);
    b.op("SoapShopED", &BathRoomManager::SoapShopED);
    b.op("DisablePanel", &BathRoomManager::DisablePanel);
    b.op("BuyDirect", &BathRoomManager::BuyDirect);
    b.op("SetDefaultSoap", &BathRoomManager::SetDefaultSoap);
    b.op("CheckButtonsSoap", &BathRoomManager::CheckButtonsSoap);
    b.op("SavePrefs", &BathRoomManager::SavePrefs);
    b.op("GoToShop", &BathRoomManager::GoToShop);
    b.op("Close", &BathRoomManager::Close);
    b.op("RefreshCoinDisplay", &BathRoomManager::RefreshCoinDisplay);
    b.op("TutorialStep", &BathRoomManager::TutorialStep);
    b.op("InvokePosition", &BathRoomManager::InvokePosition);
    b.op("ClearClickShop", &BathRoomManager::ClearClickShop);
    // Statics outlive any single manager, so their starting values are restored by hand; a new
    // static needs its line here as well.
    b.reset([] {
        instance = nullptr;
        coins = 0;
        whichone = 0;
        counteroftutsteps = 0;
        currectsoap = 0;
    });
}

ZUZU_REGISTER_COMPONENT(BathRoomManager)
