#include "game/home/RoomManager.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/core/Log.h"
#include "engine/native/UrlOpener.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/Experience.h"
#include "game/core/HappinesManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/TimeManager.h"
#include "game/core/TutorialManager.h"
#include "game/core/WcValueManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/HomeKeys.h"
#include "game/home/OpenBath.h"
#include "game/home/OpenSink.h"
#include "game/rewards/ShortDate.h"
#include "game/services/Ads.h"
#include "game/services/GameSounds.h"
#include "game/services/StoredRange.h"
#include "game/voice/CharacterControllSound.h"

using namespace engine;

namespace {

// What each room entry does differently; rooms 0–4. A new difference between rooms is a new
// column here, not an `if (room == ...)` in enter().
struct RoomEntry {
    bool offersPromo = false;           // before step 1, outside the tutorial: the promotion after 1.3 s
    bool greetsFirst = false;           // EnterAnims right after step 1
    const char* cameraState = nullptr;  // step 2: the camera state to play; null resets the camera
    bool placesPet = true;              // step 3 places the pet (the toilet check and the bedroom view do it otherwise)
    bool makeUpLayers = false;          // step 3 puts "Makeup2" at 0, step 10 "Makeup" at 1
    bool gameReaction = false;          // step 4: the bedroom mini game's reaction (EffectGameBedroom) after 0.1 s
    bool overlayInTutorial = false;     // step 5 shows the room's button overlay in the tutorial
    bool overlayOutside = true;         // and outside it
    float tutorialToilet = -1;          // step 5 in the tutorial: the toilet meter is set to this, -1 left alone
    engine::GameObject* RoomManager::*gift = nullptr;  // step 5: the gift box a ready video shows, null none
    const char* collidersOutsideTutorial = "all";      // step 5: the pet's touch zones
    bool rateOnBack = true;                            // step 5 outside the tutorial: the rating offer on the back key
    bool checksFood = false;                           // step 6: the pantry's check, before the sleep check
    bool roomButtons = true;             // step 6: settings, arrangement and screenshot buttons (ButtonsDE)
    bool opensMakeUp = false;            // step 6: the studio opens and the thought bubble closes
    bool endsCareOverlays = false;       // step 8: the bath and sink layers at 0
    bool makeUpCollider = true;          // step 8: the studio's collider set 5
    bool toiletCheck = false;            // step 8: the automatic toilet visit, after the clock save
    const char* interstitial = nullptr;  // step 10: banner, interstitial and its analytics label
    bool checksDailyReward = true;       // step 11
    int tutorialStep = -1;               // step 5: the tutorial step its entry sends, -1 none
    bool closesBubble = false;           // step 12: the thought bubble, which only these rooms open
};

const RoomEntry kRooms[] = {
    /* 0 living */
    {.offersPromo = true, .greetsFirst = true, .gift = &RoomManager::Gift},
    /* 1 kitchen */
    {.cameraState = "Iddle",
     .overlayInTutorial = true,
     .tutorialToilet = 50,
     .collidersOutsideTutorial = "head",
     .checksFood = true,
     .tutorialStep = 3,
     .closesBubble = true},
    /* 2 toilet */
    {.greetsFirst = true,
     .placesPet = false,
     .gift = &RoomManager::GiftWC,
     .rateOnBack = false,
     .endsCareOverlays = true,
     .toiletCheck = true,
     .checksDailyReward = false,
     .tutorialStep = 0,
     .closesBubble = true},
    /* 3 bedroom */
    {.placesPet = false, .gameReaction = true, .tutorialStep = 8},
    /* 4 make-up */
    {.makeUpLayers = true,
     .overlayInTutorial = true,
     .collidersOutsideTutorial = "disable",
     .rateOnBack = false,
     .roomButtons = false,
     .opensMakeUp = true,
     .makeUpCollider = false,
     .interstitial = "CustomRoom",
     .tutorialStep = 11},
};

void tutorialStep(int step) {
    if (step < 0) return;
    if (auto* t = FirstInstance<TutorialManager>(Engine::current())) t->Step(step);
}

// The thought bubble and the particles belong to the pet's voice controller.
CharacterControllSound* voice() { return FirstInstance<CharacterControllSound>(Engine::current()); }
void closeThoughtBubble() {
    if (auto* v = voice()) v->FoodThinkDE(-1);
}
void disableAllParticles() {
    if (auto* v = voice()) v->DisableAllParticles();
}

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

bool shown(const GameObject* o) { return o && o->activeInHierarchy(); }

}  // namespace

void RoomManager::setRoomCount(int room) { RoomCount = room; }
void RoomManager::setInToilet(bool on) { isintoilet = on; }

void RoomManager::Awake() {
    if (!instance) instance = this;
    show(PromoPanel, false);
}

void RoomManager::OnEnable() { Ads::ShowBanner("UP"); }

void RoomManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RoomManager::Start() {
    setInToilet(false);
    // "WaitForSecCheckRooms"
    StartSequence([](RoomManager* self) -> Sequence {
        co_await WaitForSeconds(0.02);
        self->CheckLastRoom();
    }(this));
}

void RoomManager::CheckLastRoom() {
    int room = ArrangManager::ISTUTORIAL ? 0 : stored::GetIndex(keys::kRoomCount, 0, kRoomTotal, 0);
    if (!ArrangManager::ISTUTORIAL) setRoomCount(room);
    switch (room) {
        case 1: GoToKithen(); break;
        case 2: GoToWc(); break;
        case 3: GoToBedroom(); break;
        case 4: GoToCustom(); break;
        default: GoToLiving(); break;
    }
}

void RoomManager::showRoom(int room) {
    for (GameObject* r : Room) show(r, false);
    for (GameObject* c : CanvasRoom) show(c, false);
    if (room >= 0 && room < static_cast<int>(Room.size())) show(Room[room], true);
    else log::error("RoomManager: the scene has no room ", room);
}

void RoomManager::enter(int room) {
    const RoomEntry& e = kRooms[room];
    const bool tutorial = ArrangManager::ISTUTORIAL;
    CharacterManager* pet = CharacterManager::instance;
    ArrangManager* arrang = ArrangManager::instance;
    auto overlay = [&](int i) {
        if (i < static_cast<int>(CanvasRoom.size())) show(CanvasRoom[i], true);
    };
    using PetLayer = CharacterManager::PetLayer;
    auto layer = [&](PetLayer l, float w) {
        if (pet) pet->setLayerWeight(l, w);
    };

    // Before anything changes: the promotion is offered only when no panel is open as the
    // player arrives, and it waits 1.3 s so that the room is in place first.
    if (e.offersPromo && !tutorial && !ArrangManager::CheckPanels()) Invoke("displayPromo", 1.3f);
    // 1. The room index first: every step below (the greeting, the placement, the buttons, the
    // labels, the save) reads RoomCount. A fall in the previous room is over, so the touch
    // reactions here do not wait for it to end.
    setRoomCount(room);
    CharacterManager::setIsFalled(false);
    if (e.greetsFirst && pet) pet->EnterAnims();
    // 2. The camera before the pet: the kitchen has its own camera move; the other rooms reset
    // the camera (after the kitchen's move or the bed close-up) to the standard view.
    if (CamAnim) {
        if (e.cameraState) CamAnim->Play(e.cameraState, AnimatorComponent::kBaseLayer, 0);
        else CamAnim->Rebind();
    }
    // 3. A level-up that came due in another room starts its birthday now that RoomCount names
    // this one (only the living room holds a birthday). Then the pet is placed, which also
    // chooses its entry animation; the toilet room and the bedroom place it later themselves.
    Experience::Earn(0);
    if (e.placesPet && pet) pet->GoToRoom(room);
    if (e.makeUpLayers) layer(PetLayer::Makeup2, 0);
    // 4. Only this room and none of the button overlays, so that step 5 shows exactly the
    // overlay this room wants.
    showRoom(room);
    if (e.gameReaction) Invoke("EffectGameBedroom", 0.1f);
    // 5. The tutorial decides what the room offers: in it, no gift and the step its entry
    // teaches; outside it, the room's overlay, touch zones, gift and the rating offer.
    GameObject* gift = e.gift ? this->*e.gift : nullptr;
    if (tutorial ? e.overlayInTutorial : e.overlayOutside) overlay(room);
    if (tutorial) {
        show(gift, false);
        if (e.tutorialToilet >= 0) {
            PlayerPrefs::SetFloat(keys::kWc, e.tutorialToilet);
            WcValueManager::setValue(e.tutorialToilet);
        }
        tutorialStep(e.tutorialStep);
    } else {
        if (pet) pet->EnableDisableColliders(e.collidersOutsideTutorial);
        show(gift, Ads::IHaveWW);
        if (e.rateOnBack) Ads::RateOnBack();
    }
    // 6. The room buttons follow the room. The sleep check comes after the placement of step 3
    // because it overrides it: a sleeping pet lies at its asleep placement outside the bedroom,
    // and the bedroom picks its night view.
    if (arrang) arrang->SelectRoomButton(room);
    if (e.checksFood) PantryCheck.Invoke();
    if (pet) pet->CheckIsSleeping();
    if (arrang) arrang->ButtonsDE(e.roomButtons);
    if (e.opensMakeUp) {
        MakeUpRoomEntered.Invoke();
        closeThoughtBubble();
    }
    // 7. This room's meter label, once the room is settled; the first entry of a process (the
    // launch itself) shows none.
    if (!firstloading) {
        ArrangManager::setTimetoreset(0);
        if (TimeManager::instance)
            TimeManager::instance->TurnOnOffValueText(room == 0, room == 1, room == 2, room == 3, room == 4);
    }
    firstloading = false;
    // 8. The make-up studio works on a bare pet; every other room wears the stored outfit. The
    // care overlays of the bath and sink end here, and the clock saves the meters as they stand
    // at this entry. The toilet check comes after that save because it reads the stored toilet
    // meter.
    if (arrang) arrang->DisableAssetChar(e.makeUpLayers);
    if (e.endsCareOverlays) {
        layer(PetLayer::Bath, 0);
        layer(PetLayer::Sink, 0);
    }
    if (e.makeUpCollider) MakeUpCollider.Invoke(5);
    if (TimeManager::instance) TimeManager::instance->SavePrefs();
    if (e.toiletCheck) toiletCheck();
    // 9. The room is stored and flushed once its entry has settled, so a relaunch comes back here.
    SaveRoom();
    // 10. The kitchen's feeding blend never carries into a new entry; the make-up room shows the
    // pet's make-up layer and its advertising, before the potion offer looks at the screen.
    layer(PetLayer::Feed, 0);
    if (e.makeUpLayers) layer(PetLayer::Makeup, 1);
    if (e.interstitial) {
        Ads::ShowBanner("UP");
        Ads::ShowInterstitial();
        Ads::FlurryCall2("ShowInterstitial", e.interstitial);
    }
    if (!tutorial && arrang) arrang->CheckPotionHud();
    // 11. The daily reward waits 0.7 s and then checks the panels itself, so it is started last
    // of the room's own steps. The toilet room never opens it.
    if (e.checksDailyReward) {
        StartSequence(CheckDailyReward());
        if (arrang) arrang->CheckPromo();
    }
    // 12. Nothing of the previous room's wishes or particles stays on screen.
    if (e.closesBubble) closeThoughtBubble();
    disableAllParticles();
}

void RoomManager::GoToLiving() { enter(0); }
void RoomManager::GoToKithen() { enter(1); }
void RoomManager::GoToWc() { enter(2); }
void RoomManager::GoToBedroom() { enter(3); }
void RoomManager::GoToCustom() { enter(4); }

void RoomManager::toiletCheck() {
    CharacterManager* pet = CharacterManager::instance;
    ArrangManager* arrang = ArrangManager::instance;
    bool needs = stored::GetMeter(keys::kWc, 0) < 20 && !CharacterManager::Issleeping &&
                 !ArrangManager::CheckPanels() && engine().scenes().sceneCount() == 1 && WcValueManager::value < 20;
    if (needs) {
        StartSequence(ToiletGo());
        if (pet) pet->GoToRoom(2);
        return;
    }
    if (pet) pet->GoToRoom(CharacterManager::Issleeping ? 8 : 2);
    if (arrang) show(arrang->WCSign, false);
    if (!ArrangManager::ISTUTORIAL) {
        Ads::ShowInterstitial();
        Ads::FlurryCall2("ShowInterstitial", "Toilet");
    }
    Ads::ShowBanner("UP");
}

Sequence RoomManager::ToiletGo() {
    ArrangManager* arrang = ArrangManager::instance;
    GameObject* hud = arrang ? arrang->HUD : nullptr;
    GameObject* sign = arrang ? arrang->WCSign : nullptr;
    show(hud, false);
    setInToilet(true);
    co_await WaitForSeconds(0.5);
    if (CharacterManager::instance) CharacterManager::instance->PlayAnim("WcGo", 0.01f, 0);
    show(sign, true);
    show(GiftWC, false);
    co_await WaitForSeconds(3);
    if (WcValueManager::instance) WcValueManager::instance->IsDirtyBool(true);
    if (CharacterManager::instance) CharacterManager::instance->PlayAnim("CheckIddleState", 0, 0);
    if (sign)
        if (auto* a = sign->GetComponent<AnimatorComponent>()) a->Play("EXIT", AnimatorComponent::kBaseLayer, 0);
    if (ArrangManager::ISTUTORIAL) tutorialStep(5);
    co_await WaitForSeconds(1);
    show(sign, false);
    show(hud, true);
    setInToilet(false);
    if (ArrangManager::instance) ArrangManager::instance->EDPanelRoulleteWatchVideo(true);
    Ads::ShowBanner("UP");
    ClickHudIcons();
    show(GiftWC, Ads::IHaveWW && !ArrangManager::ISTUTORIAL);
    disableAllParticles();
}

Sequence RoomManager::CheckDailyReward() {
    co_await WaitForSeconds(0.7);
    if (rewards::shortDate(engine().clock()) != PlayerPrefs::GetString(keys::kRewardDate, "1/1/2020") &&
        ArrangManager::instance)
        ArrangManager::instance->DailyReward(true);
}

void RoomManager::GoToBathRoom() {
    GoToWc();
    if (auto* bath = FirstInstance<OpenBath>(engine())) bath->Click();
}

void RoomManager::OpenSinkx() {
    GoToWc();
    if (auto* sink = FirstInstance<OpenSink>(engine())) sink->Click();
}

void RoomManager::GoToClothRoom() {
    CharacterManager* pet = CharacterManager::instance;
    ArrangManager* arrang = ArrangManager::instance;
    setRoomCount(5);
    if (CamAnim) CamAnim->Rebind();
    CharacterManager::setIsFalled(false);
    Experience::Earn(0);
    gamesounds::click(UiSound::Click);
    if (pet) pet->GoToRoom(5);
    showRoom(5);
    if (arrang) arrang->SwitchCameraZasix(0);
    if (CanvasRoom.size() > 5) show(CanvasRoom[5], true);
    if (pet) pet->EnableDisableColliders("disable");
    if (arrang) arrang->EnterClothRoom();
    CustomisationMode(true);
    if (pet) pet->PlayAnim("NormalState", 0.1f, CharacterManager::PetLayer::Overlay1);
    closeThoughtBubble();
    if (TimeManager::instance) TimeManager::instance->SavePrefs();
    Ads::ShowBanner("UP");
    Ads::ShowInterstitial();
    Ads::FlurryCall2("ShowInterstitial", "Cloth");
    if (!ArrangManager::ISTUTORIAL && ArrangManager::instance) ArrangManager::instance->CheckPotionHud();
    disableAllParticles();
}

void RoomManager::ExitClothRoom() {
    gamesounds::click(UiSound::Click);
    CheckLastRoom();
    if (ArrangManager::instance) ArrangManager::instance->ExitClothRoom();
    // A face paint chosen in the wardrobe clears the studio's make-up; without one the stored
    // studio colours go back on.
    FaceMakeUp.Invoke(PlayerPrefs::GetInt(keys::kWardrobeFaceMakeup, 0) >= 1 ? 2 : 0);
    if (CharacterManager::instance) CharacterManager::instance->PlayAnim("CheckIddleState", 0, 0);
    if (!ArrangManager::ISTUTORIAL && ArrangManager::instance) ArrangManager::instance->CheckPotionHud();
}

void RoomManager::CustomisationMode(bool i) {
    ArrangManager* arrang = ArrangManager::instance;
    if (SwitchClothRoom.size() > 0) show(SwitchClothRoom[0], i);
    if (SwitchClothRoom.size() > 1) show(SwitchClothRoom[1], !i);
    if (!i && arrang) show(arrang->exittutorial, ArrangManager::ISTUTORIAL);
    if (arrang) arrang->CaseCanvasTurn(false);
    gamesounds::click(UiSound::Click);
    if (arrang) {
        arrang->HueSet();
        arrang->ResetArrangmentButtons();
        arrang->CheckDefaultAsset();
    }
}

void RoomManager::EffectGameBedroom() {
    if (PlayerPrefs::GetInt(keys::kReactionGameOver, 0) == 1) {
        if (WcValueManager::value > 20 && CharacterManager::instance)
            CharacterManager::instance->PlayAnim("Scary_Effect_Game", 0.01f, 0);
        PlayerPrefs::SetInt(keys::kReactionGameOver, 0);
        PlayerPrefs::Save();
    } else if (!ArrangManager::ISTUTORIAL) {
        Ads::ShowInterstitial();
        Ads::FlurryCall2("ShowInterstitial", "EffectGameBedroom");
    }
}

void RoomManager::ClickHudIcons() {
    gamesounds::click(UiSound::Click);
    if (HappinesManager::instance) HappinesManager::instance->SavePrefs();
    if (KitchenHangryManager::instance) KitchenHangryManager::instance->SavePrefs();
    if (WcValueManager::instance) WcValueManager::instance->SavePrefs();
    if (BedroomSleepManager::instance) BedroomSleepManager::instance->SavePrefs();
}

void RoomManager::ChoosePromoApp() {
    int r = engine().random().range(0, 100);
    int pick = r < 60 ? 0 : 1;
    App = pick == 0 ? "Maple" : "Juno";
    auto at = [&](const std::vector<std::string>& v) {
        return pick < static_cast<int>(v.size()) ? v[pick] : std::string();
    };
    if (appImgToDisplay) appImgToDisplay->sprite = at(appImgs);
    if (exitAppImg) exitAppImg->sprite = at(appImgs);
    if (appLogoImgToDisplay) appLogoImgToDisplay->sprite = at(logoImgs);
    if (exitLogoAppImg) exitLogoAppImg->sprite = at(logoImgs);
    LinkToOpen = at(appLinks);
}

void RoomManager::Update() {
    if (otherPanelSeen_ || Ads::PromoPanelShowed || shown(PromoPanel)) return;
    otherPanelSeen_ = ArrangManager::CheckPanels() || HouseState::birthdaySetShown();
}

void RoomManager::displayPromo() {
    if (ArrangManager::CheckPanels() || engine().scenes().sceneCount() > 1 || Ads::PromoPanelShowed) return;
    // It belongs to the living room: a player who has moved on (to the wardrobe, the kitchen)
    // or opened something there meanwhile would find it over another screen, its shade taking
    // the taps meant for that screen.
    if (RoomCount != 0 || arrangementOpen()) return;
    if (otherPanelSeen_) return;
    Ads::setPromoPanelShowed(true);
    ChoosePromoApp();
    Ads::HideBanner();
    show(PromoPanel, true);
    gamesounds::click(UiSound::Confirm);
    Ads::FlurryCall2("DisplayPromoApp ", App);
}

bool RoomManager::arrangementOpen() const {
    ArrangManager* arrang = ArrangManager::instance;
    if (!arrang) return false;
    if (shown(arrang->CaseCanvas) || shown(arrang->Supermarket)) return true;
    for (GameObject* o : arrang->ArrangCanvas)
        if (shown(o)) return true;
    return false;
}

void RoomManager::ClosePromoPanel() {
    show(PromoPanel, false);
    Ads::ShowBanner("UP");
    gamesounds::click(UiSound::Click);
}

void RoomManager::OpenApp(std::string location) {
    // Links come from the scene; the opener accepts only web and store links.
    if (!LinkToOpen.empty()) openUrl(LinkToOpen);
    Ads::FlurryCall2("AppOpened " + location, App);
    ClosePromoPanel();
}

void RoomManager::SaveRoom() {
    PlayerPrefs::SetInt(keys::kRoomCount, RoomCount);
    PlayerPrefs::Save();
}

void RoomManager::Register(ClassBuilder<RoomManager>& b) {
    b.field("Gift", &RoomManager::Gift);
    b.field("GiftWC", &RoomManager::GiftWC);
    b.field("GiftBedroom", &RoomManager::GiftBedroom);
    b.field("Room", &RoomManager::Room);
    b.field("CanvasRoom", &RoomManager::CanvasRoom);
    b.field("CamAnim", &RoomManager::CamAnim);
    b.field("SwitchClothRoom", &RoomManager::SwitchClothRoom);
    b.field("PromoPanel", &RoomManager::PromoPanel);
    b.field("appImgToDisplay", &RoomManager::appImgToDisplay);
    b.field("appLogoImgToDisplay", &RoomManager::appLogoImgToDisplay);
    b.field("exitAppImg", &RoomManager::exitAppImg);
    b.field("exitLogoAppImg", &RoomManager::exitLogoAppImg);
    b.field("appImgs", &RoomManager::appImgs);
    b.field("logoImgs", &RoomManager::logoImgs);
    b.field("appLinks", &RoomManager::appLinks);
    b.field("LinkToOpen", &RoomManager::LinkToOpen);
    b.staticField("RoomCount", &RoomManager::RoomCount);
    b.staticField("firstloading", &RoomManager::firstloading);
    b.staticField("App", &RoomManager::App);
    b.staticField("isintoilet", &RoomManager::isintoilet);
    b.staticField("isinbathorsink", &RoomManager::isinbathorsink);
    b.op("GoToLiving", &RoomManager::GoToLiving);
    b.op("GoToKithen", &RoomManager::GoToKithen);
    b.op("GoToWc", &RoomManager::GoToWc);
    b.op("GoToBedroom", &RoomManager::GoToBedroom);
    b.op("GoToCustom", &RoomManager::GoToCustom);
    b.op("GoToClothRoom", &RoomManager::GoToClothRoom);
    b.op("GoToBathRoom", &RoomManager::GoToBathRoom);
    b.op("OpenSinkx", &RoomManager::OpenSinkx);
    b.op("ExitClothRoom", &RoomManager::ExitClothRoom);
    b.op("CustomisationMode", &RoomManager::CustomisationMode);
    b.op("ClosePromoPanel", &RoomManager::ClosePromoPanel);
    b.op("OpenApp", &RoomManager::OpenApp);
    b.op("ClickHudIcons", &RoomManager::ClickHudIcons);
    b.op("ChoosePromoApp", &RoomManager::ChoosePromoApp);
    b.op("SaveRoom", &RoomManager::SaveRoom);
    b.op("CheckLastRoom", &RoomManager::CheckLastRoom);
    b.op("displayPromo", &RoomManager::displayPromo);
    b.op("EffectGameBedroom", &RoomManager::EffectGameBedroom);
    b.reset([] {
        instance = nullptr;
        RoomCount = 0;
        // The listeners of the pantry and the studio went with their objects (a kill runs no
        // OnDestroy).
        PantryCheck.RemoveAllListeners();
        MakeUpRoomEntered.RemoveAllListeners();
        MakeUpCollider.RemoveAllListeners();
        FaceMakeUp.RemoveAllListeners();
        firstloading = true;
        App.clear();
        isintoilet = false;
        isinbathorsink = false;
    });
}

ZUZU_REGISTER_COMPONENT(RoomManager)
