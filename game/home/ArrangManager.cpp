#include "game/home/ArrangManager.h"

#include "engine/clock/SysString.h"
#include "engine/components/AnimatorComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/MeterBar.h"
#include "game/core/TimeManager.h"
#include "game/core/TutorialManager.h"
#include "game/core/WcValueManager.h"
#include "game/home/HomeKeys.h"
#include "game/home/RoomManager.h"
#include "game/services/Ads.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"
#include "game/services/ServicesKeys.h"
#include "game/text/TextManager.h"
#include "game/voice/SoundManager.h"

using namespace engine;

void ArrangManager::setTutorial(bool on) { ISTUTORIAL = on; }

// Asks for activeInHierarchy, so a panel that is itself active under an inactive parent counts as
// not shown, and so does a null one.
bool ArrangManager::shown(const GameObject* o) { return o && o->activeInHierarchy(); }

bool ArrangManager::CheckPanels() { return HouseState::panelsOpen(); }

void ArrangManager::Awake() {
    if (!instance) {
        instance = this;
        listen();
    }
    if (!hudcs && HudCaseHider) hudcs = HudCaseHider->GetComponent<AnimatorComponent>();
    if (PlayerPrefs::GetInt(keys::kFirstLaunch, 0) != 0) {
        setTutorial(false);
        if (SkipTutorialButton) SkipTutorialButton->SetActive(false);
    } else {
        setTutorial(true);
        if (SkipTutorialButton) SkipTutorialButton->SetActive(true);
        PlayerPrefs::SetInt(keys::kIsDirty, 0);
        PlayerPrefs::Save();
    }
}

void ArrangManager::OnDestroy() {
    // Whether or not this is still the instance (a fresh start clears that first).
    listening_.clear();
    if (MeterBar::labelColours == &ColorForText) MeterBar::setLabelColours(nullptr);
    if (instance != this) return;
    instance = nullptr;
}

void ArrangManager::listen() {
    MeterBar::setLabelColours(&ColorForText);
    listening_.on(TutorialManager::RoomButton, [this](int room, bool on) { RoomButtonEnable(room, on); });
    listening_.on(CharacterManager::Started, [this](bool asleep) {
        TurnLight(asleep);
        if (OnOffLamp) OnOffLamp->SetActive(!asleep);
    });
    listening_.on(CharacterManager::NightZz, [this](bool on) { SleepAnimationZz(on); });
    listening_.on(CharacterManager::BedroomCloseUp, [this](bool on) { SwitchBedroom(on); });
    listening_.on(CoinManager::TooFewCoins, [this] { GoToShopFromArrangment(); });
    listening_.on(Ads::ExitWithoutAd, [this](bool& taken) {
        ExitBool(true);
        taken = true;
    });
}

void ArrangManager::Start() {
    NameOfChar = PlayerPrefs::GetString(keys::kName, "Zuzu");
    TurnOnOffCamera(false);
    if (HUD) HUD->SetActive(true);
    TextManager::SetLanguage(PlayerPrefs::GetString(keys::kLanguage, "local_en"));
    if (shown(RatePanel)) gamesounds::click(UiSound::Rating);
}

void ArrangManager::Update() {
    if (IsPlayInside) {
        timetoreset += engine().time().deltaTime;
        if (timetoreset > 10) {
            if (TimeManager::instance) TimeManager::instance->TurnOnOffValueText(false, false, false, false, false);
            timetoreset = 0;
        }
    }
    // The back key answers the skip question with "keep learning".
    if (engine().input().backPressed() && SkipTutorialConfirm && shown(SkipTutorialConfirm)) {
        AskSkipTutorial(false);
        return;
    }
    if (!engine().input().backPressed() || ISTUTORIAL) return;
    bool onlyMain = engine().scenes().sceneCount() == 1;
    if (!CheckPanels() || !onlyMain || RoomManager::isintoilet) {
        // With no panel open the back key leaves the view on top the way its own Back button
        // does (the bed close-up, the wardrobe); only the house itself asks to leave the game.
        bool closeUp = BedRoomSwitch.size() > 1 && shown(BedRoomSwitch[1]);
        bool wardrobe = RoomManager::RoomCount == 5 && RoomManager::instance && !RoomManager::isintoilet;
        if (closeUp && !CharacterManager::Issleeping && onlyMain) SwitchBedroom(false);
        else if (wardrobe && onlyMain) RoomManager::instance->ExitClothRoom();
        else if (onlyMain) Ads::ShowExitPanel();
        return;
    }
    closeAllPanels();
}

void ArrangManager::closeAllPanels() {
    if (shown(SettingsPanel)) ExitSettings();
    // The arrangement overlay of the current room closes with the arrangement mode.
    for (size_t i = 0; i < ArrangCanvas.size() && i < 4; ++i)
        if (shown(ArrangCanvas[i])) {
            ExitArrang();
            break;
        }
    PanelsClosing.Invoke();
    if (shown(Supermarket)) SuperMarketOC(false);
    if (shown(RatePanel)) RatePanelOC(false);
    if (RoomManager::instance && shown(RoomManager::instance->PromoPanel)) RoomManager::instance->ClosePromoPanel();
    if (shown(PreviewPicture)) ScreenshotPaneLOC(false);
    if (shown(NoVideoPanel)) ExitNoVideoPanel();
    // The exit menu answers the back key too: a second press means "stay", like its button.
    if (shown(ExitMen)) ExitBool(false);
    // So do the gift roulette's offer ("no, thanks") and the living room's prize card (its
    // prize is paid already), which would otherwise hold the house with no way out by the key.
    if (shown(GiftRoulletePanel)) EDPanelRoulleteWatchVideo(false);
    LastPanelsClosing.Invoke();
}

void ArrangManager::HideUnhideHud(bool i) {
    if (ISTUTORIAL || RoomManager::isintoilet) return;
    gamesounds::click(UiSound::Confirm);
    timetoreset = 0;
    std::string state = hudcs ? hudcs->GetCurrentStateName(0) : std::string(IsPlayInside ? "Inside" : "Outside");
    auto close = [&] {
        if (hudcs) hudcs->CrossFadeInFixedTime("Outside", 0.1f, AnimatorComponent::kBaseLayer, 0);
        IsPlayInside = false;
        if (TimeManager::instance) TimeManager::instance->TurnOnOffValueText(false, false, false, false, false);
        if (PotionEffect) PotionEffect->SetActive(false);
    };
    if (i) {
        if (state == "Inside") close();
        return;
    }
    if (state != "Inside") {
        if (hudcs) hudcs->CrossFadeInFixedTime("Inside", 0.1f, AnimatorComponent::kBaseLayer, 0);
        IsPlayInside = true;
        if (TimeManager::instance) TimeManager::instance->TurnOnOffValueText(true, true, true, true, true);
        if (PotionEffect) PotionEffect->SetActive(true);
    } else {
        close();
    }
}

void ArrangManager::EnterSettings() {
    SaveSetName(true);
    gamesounds::click(UiSound::OpenPanel);
    if (SettingsPanel) SettingsPanel->SetActive(true);
    gamesounds::scene(SceneMusic::Menus, true);
}

void ArrangManager::ExitSettings() {
    gamesounds::click(UiSound::Click);
    if (SettingsPanel) SettingsPanel->SetActive(false);
    Ads::ShowBanner("UP");
    gamesounds::scene(SceneMusic::Menus, false);
}

// Works in two directions: true copies the stored name into the field, with "Zuzu" in place of an
// empty one, and false writes the field's text to the store. Neither touches NameOfChar, which
// Start reads.
void ArrangManager::SaveSetName(bool i) {
    if (i) {
        std::string name = PlayerPrefs::GetString(keys::kName, "");
        if (name.empty()) name = "Zuzu";
        if (NameField) NameField->SetText(name);
        return;
    }
    // The end of editing stores the text as typed; an empty name stays empty.
    PlayerPrefs::SetString(keys::kName, NameField ? NameField->text : std::string());
    PlayerPrefs::Save();
}

void ArrangManager::ExitBool(bool i) {
    if (i) {
        if (CheckPanels()) return;
        gamesounds::click(UiSound::OpenPanel);
        if (RoomManager::instance) RoomManager::instance->ChoosePromoApp();
        if (ExitMen) ExitMen->SetActive(true);
        Ads::FlurryCall2("DisplayPromoAppExit ", RoomManager::App);
        return;
    }
    gamesounds::click(UiSound::OpenPanel);
    if (ExitMen) ExitMen->SetActive(false);
}

void ArrangManager::QuitGame() {
    gamesounds::click(UiSound::Click);
    if (ExitMen) ExitMen->SetActive(false);
    if (TimeManager::instance) TimeManager::instance->SavePrefs();
    PlayerPrefs::Save();
    Ads::MoveToBack();
}

void ArrangManager::GoToPlayRoom() {
    gamesounds::click(UiSound::Click);
    PlayerPrefs::SetString(keys::kSysString, SysString::encode(engine().clock()));
    if (TimeManager::instance) TimeManager::instance->SavePrefs();
    engine().scenes().LoadScene("PlayRoom", LoadMode::Single);
    PlayerPrefs::Save();
}

void ArrangManager::GoToShop() {
    if (ISTUTORIAL || clickshop) return;
    if (CheckPanels() && !shown(Supermarket)) return;
    PlayerPrefs::SetString(keys::kScene, "main");
    engine().scenes().LoadScene("Shop", LoadMode::Additive);
    clickshop = true;
    StartSequence([](ArrangManager* self) -> Sequence {
        co_await WaitForSeconds(0.5);
        self->clickshop = false;
    }(this));
    gamesounds::click(UiSound::Shop);
    Ads::HideBanner();
    gamesounds::scene(SceneMusic::Menus, true);
}

void ArrangManager::GoToPromo() {
    if (ISTUTORIAL || clickpromo || CheckPanels()) return;
    engine().scenes().LoadScene("Promotion", LoadMode::Additive);
    clickpromo = true;
    StartSequence([](ArrangManager* self) -> Sequence {
        co_await WaitForSeconds(0.5);
        self->clickpromo = false;
    }(this));
    gamesounds::click(UiSound::Shop);
    Ads::HideBanner();
    gamesounds::scene(SceneMusic::Menus, true);
}

void ArrangManager::SuperMarketOC(bool i) {
    if (ISTUTORIAL) return;
    if (i) {
        gamesounds::click(UiSound::Confirm);
        Ads::HideBanner();
    } else {
        gamesounds::click(UiSound::Click);
        Ads::ShowBanner("UP");
    }
    if (Supermarket) Supermarket->SetActive(i);
    if (HUD) HUD->SetActive(!i);
    // What was just bought is on the strip when the kitchen shows again: a purchase that did
    // not show would look like one that failed.
    if (!i && RoomManager::RoomCount == 1) RoomManager::PantryCheck.Invoke();
}

void ArrangManager::ExitNoVideoPanel() {
    gamesounds::click(UiSound::Click);
    if (NoVideoPanel) NoVideoPanel->SetActive(false);
}

void ArrangManager::GiftWatchVideo(bool) { gamesounds::click(UiSound::Click); }

void ArrangManager::ButtonsDE(bool i) {
    if (ISTUTORIAL) {
        if (SettingsButton) SettingsButton->SetActive(false);
        if (ArrangEnterButton) ArrangEnterButton->SetActive(false);
        // Forcing i to false also hides the screenshot button further down.
        i = false;
    } else {
        if (SettingsButton) SettingsButton->SetActive(i);
        // Room 4 gets no arrangement button; categoriesOf has no categories for it either.
        if (ArrangEnterButton) ArrangEnterButton->SetActive(i && RoomManager::RoomCount != 4);
    }
    // With sleep stored, the last two buttons keep their state. The settings and arrangement
    // buttons above have already been updated by then.
    if (PlayerPrefs::GetInt(keys::kIsSleep, 0) != 0) return;
    if (ScreenshotButton) ScreenshotButton->SetActive(i);
    if (PlayRoomButton) PlayRoomButton->SetActive(false);
}

void ArrangManager::TurnClothButton(bool i) {
    if (ClothRoomButton) ClothRoomButton->SetActive(i && !ISTUTORIAL && !CharacterManager::Issleeping);
}

// Resets every button and mark, then singles out room i. Outside the tutorial, i = 2 lights mark 2
// and locks button 2, since the pet is already there, and leaves the others open. An index past
// the lists lights nothing and locks no current room. In the tutorial all buttons stay locked, but
// the mark is still set.
void ArrangManager::SelectRoomButton(int i) {
    for (Button* b : RoomUI)
        if (b) b->SetInteractable(!ISTUTORIAL);
    for (GameObject* h : HighLights)
        if (h) h->SetActive(false);
    if (i >= 0 && i < static_cast<int>(HighLights.size()) && HighLights[i]) HighLights[i]->SetActive(true);
    if (ISTUTORIAL) return;
    if (i >= 0 && i < static_cast<int>(RoomUI.size()) && RoomUI[i]) RoomUI[i]->SetInteractable(false);
    // Sleep also closes the way to room 4, whichever room is current.
    if (CharacterManager::Issleeping && RoomUI.size() > 4 && RoomUI[4]) RoomUI[4]->SetInteractable(false);
}

// With g false, all buttons turn transparent except number i, which is also unlocked, even in the
// tutorial. SelectRoomButton locks them all there, so it has to run before this call, not after.
// With g true only the opacity returns; locks are not changed.
void ArrangManager::RoomButtonEnable(int i, bool g) {
    for (Button* b : RoomUI)
        if (b) b->opacity = g ? 1.f : 0.f;
    if (!g && i >= 0 && i < static_cast<int>(RoomUI.size()) && RoomUI[i]) {
        RoomUI[i]->opacity = 1;
        RoomUI[i]->SetInteractable(true);
    }
}

void ArrangManager::CaseCanvasTurn(bool i) {
    if (CaseCanvas) CaseCanvas->SetActive(i);
}

void ArrangManager::AskSkipTutorial(bool open) {
    gamesounds::click(open ? UiSound::OpenPanel : UiSound::Click);
    // Without the question in the scene the button skips at once, as it always did.
    if (!SkipTutorialConfirm) {
        if (open) SkipTutorial();
        return;
    }
    SkipTutorialConfirm->SetActive(open);
}

void ArrangManager::SkipTutorial() {
    // The reload below is what ends the tutorial: Awake reads this key again and clears the flag.
    // All the starting values must therefore be stored before LoadScene.
    PlayerPrefs::SetInt(keys::kFirstLaunch, 1);
    for (std::string_view key : keys::kMeters) PlayerPrefs::SetFloat(key, 50);
    PlayerPrefs::SetInt(keys::kIsBrushTeeth, 1);
    PlayerPrefs::SetInt(keys::kIsDirty, 0);
    PlayerPrefs::SetFloat(keys::kXplvl, 101);
    PlayerPrefs::Save();
    // The room is set before SaveRoom so that the reloaded house starts from room 0 and not from
    // the tutorial's room.
    RoomManager::setRoomCount(0);
    if (RoomManager::instance) RoomManager::instance->SaveRoom();
    engine().scenes().LoadScene("Main", LoadMode::Single);
    if (auto* ads = FirstInstance<Ads>(engine())) ads->CallTimerForBack();
}

void ArrangManager::ScreenshotPaneLOC(bool i) {
    if (PreviewPicture) PreviewPicture->SetActive(i);
    if (i) {
        Ads::HideBanner();
        if (auto* sound = FirstInstance<SoundManager>(engine())) sound->CheckCharSound();
    } else {
        Ads::ShowBanner("UP");
        gamesounds::click(UiSound::Click);
    }
}

void ArrangManager::TurnOnOffCamera(bool i) {
    if (!CameraScreenshot) return;
    if (i) {
        gamesounds::click(UiSound::Camera);
        CameraScreenshot->setEnabled(true);
        CameraScreenshot->depth = 0;
    } else {
        CameraScreenshot->depth = -2;
        CameraScreenshot->setEnabled(false);
    }
}

// --- bedroom views and night ------------------------------------------------------------------

void ArrangManager::SwitchCameraZasix(int i) {
    // A bad index, or a scene with too few positions, leaves the camera where it is.
    if (!CamMain || i < 0 || i >= static_cast<int>(CameraPosition.size())) return;
    CamMain->transform.position = CameraPosition[i];
}

// Also sets the camera for the other rooms, where i is ignored: room 1 uses position 2 and the
// rest position 0. Only room 3 has two views, with i true for the bed close-up and false for the
// overview.
void ArrangManager::SwitchBedroom(bool i) {
    int room = RoomManager::RoomCount;
    CharacterManager* pet = CharacterManager::instance;
    GameObject* lampTarget = OnOffLamp ? OnOffLamp->parent() : nullptr;
    if (room == 1) {
        SwitchCameraZasix(2);
        return;
    }
    if (room != 3) {
        // Room 4 leaves the shadow as it was, neither shown nor hidden.
        if (ShadowCase && room != 4) ShadowCase->SetActive(true);
        SwitchCameraZasix(0);
        return;
    }
    GameObject* overview = BedRoomSwitch.size() > 0 ? BedRoomSwitch[0] : nullptr;
    GameObject* closeUp = BedRoomSwitch.size() > 1 ? BedRoomSwitch[1] : nullptr;
    if (!i) {
        if (BackToFirstRoom) BackToFirstRoom->SetActive(false);
        if (overview) overview->SetActive(true);
        if (closeUp) closeUp->SetActive(false);
        SwitchCameraZasix(2);
        // The pet is sent to 3 for the overview and to 7 for the close-up; 7 is not one of the
        // room buttons' indices.
        if (pet) pet->GoToRoom(3);
        if (ShadowCase) ShadowCase->SetActive(true);
        if (lampTarget) lampTarget->SetActive(false);
        if (!ISTUTORIAL && pet) {
            // Undoes the close-up's "head" setting. The two calls belong together: without this
            // one the pet would keep the close-up's colliders in the overview.
            pet->EnableDisableColliders("all");
            pet->ResizeChar();
        }
        Ads::ShowBanner("UP");
        return;
    }
    if (overview) overview->SetActive(false);
    if (closeUp) closeUp->SetActive(true);
    SwitchCameraZasix(1);
    if (pet) pet->GoToRoom(7);
    if (lampTarget) lampTarget->SetActive(true);
    // The way back is offered only to a waking pet outside the tutorial. TurnLight shows the
    // button again when the pet wakes in this view.
    if (BackToFirstRoom) BackToFirstRoom->SetActive(!CharacterManager::Issleeping && !ISTUTORIAL);
    if (ShadowCase) ShadowCase->SetActive(false);
    if (!ISTUTORIAL && pet) {
        pet->EnableDisableColliders("head");
        pet->setLayerWeight(CharacterManager::PetLayer::Makeup2, 0);
    }
}

void ArrangManager::TurnLight(bool i) {
    gamesounds::click(UiSound::Switch);
    CharacterManager::setSleeping(i);
    if (NightMode) NightMode->SetActive(i);
    TurnClothButton(!i);
    if (PlayRoomButton) PlayRoomButton->SetActive(false);
    if (ScreenshotButton) ScreenshotButton->SetActive(!i);
    if (!ISTUTORIAL) CheckPotionHud();
    bool closeUp = BedRoomSwitch.size() > 1 && shown(BedRoomSwitch[1]);
    if (BackToFirstRoom) BackToFirstRoom->SetActive(!i && closeUp);
    if (i) {
        GameObject* gift = RoomManager::instance ? RoomManager::instance->GiftBedroom : nullptr;
        if (!ISTUTORIAL) {
            Ads::setIHaveWW(true);
            if (gift) gift->SetActive(true);
        } else if (gift) {
            gift->SetActive(false);
        }
        if (WcValueManager::value >= 20) {
            CharacterManager* pet = CharacterManager::instance;
            if (pet && pet->CharAnim && pet->CharAnim->GetCurrentStateName(0) != "Sleep_Start")
                pet->CharAnim->Play("Sleep_Iddle", AnimatorComponent::kBaseLayer, 0);
            PlayerPrefs::SetInt(keys::kIsSleep, 1);
        }
    } else {
        PlayerPrefs::SetInt(keys::kIsSleep, 0);
    }
    PlayerPrefs::Save();
}

void ArrangManager::SleepAnimationZz(bool i) {
    if (NightZAnimation) NightZAnimation->SetActive(i);
}

void ArrangManager::ClickLight() { LightClicked.Invoke(); }

void ArrangManager::Register(ClassBuilder<ArrangManager>& b) {
    b.field("CanvasMain", &ArrangManager::CanvasMain);
    b.field("ColorForText", &ArrangManager::ColorForText);
    b.field("HUD", &ArrangManager::HUD);
    b.field("HudCaseHider", &ArrangManager::HudCaseHider);
    b.field("hudcs", &ArrangManager::hudcs);
    b.field("SkipTutorialButton", &ArrangManager::SkipTutorialButton);
    b.field("SkipTutorialConfirm", &ArrangManager::SkipTutorialConfirm);
    b.field("SettingsButton", &ArrangManager::SettingsButton);
    b.field("ArrangEnterButton", &ArrangManager::ArrangEnterButton);
    b.field("ScreenshotButton", &ArrangManager::ScreenshotButton);
    b.field("PlayRoomButton", &ArrangManager::PlayRoomButton);
    b.field("ClothRoomButton", &ArrangManager::ClothRoomButton);
    b.field("PromotionButton", &ArrangManager::PromotionButton);
    b.field("PotionEffect", &ArrangManager::PotionEffect);
    b.field("WCSign", &ArrangManager::WCSign);
    b.field("RoomUI", &ArrangManager::RoomUI);
    b.field("HighLights", &ArrangManager::HighLights);
    b.field("SettingsPanel", &ArrangManager::SettingsPanel);
    b.field("ExitMen", &ArrangManager::ExitMen);
    b.field("RatePanel", &ArrangManager::RatePanel);
    b.field("DailyRewardPanel", &ArrangManager::DailyRewardPanel);
    b.field("GiftRoulletePanel", &ArrangManager::GiftRoulletePanel);
    b.field("NoVideoPanel", &ArrangManager::NoVideoPanel);
    b.field("PreviewPicture", &ArrangManager::PreviewPicture);
    b.field("Supermarket", &ArrangManager::Supermarket);
    b.field("ArrangCanvas", &ArrangManager::ArrangCanvas);
    b.field("CaseCanvas", &ArrangManager::CaseCanvas);
    b.field("exittutorial", &ArrangManager::exittutorial);
    b.field("NameField", &ArrangManager::NameField);
    b.field("CameraScreenshot", &ArrangManager::CameraScreenshot);
    b.field("NameOfChar", &ArrangManager::NameOfChar);
    b.field("clickshop", &ArrangManager::clickshop);
    b.field("clickpromo", &ArrangManager::clickpromo);
    b.field("CamMain", &ArrangManager::CamMain);
    b.field("CameraPosition", &ArrangManager::CameraPosition);
    b.field("BedRoomSwitch", &ArrangManager::BedRoomSwitch);
    b.field("BackToFirstRoom", &ArrangManager::BackToFirstRoom);
    b.field("OnOffLamp", &ArrangManager::OnOffLamp);
    b.field("ShadowCase", &ArrangManager::ShadowCase);
    b.field("NightMode", &ArrangManager::NightMode);
    b.field("NightZAnimation", &ArrangManager::NightZAnimation);
    b.staticField("ISTUTORIAL", &ArrangManager::ISTUTORIAL);
    b.staticField("timetoreset", &ArrangManager::timetoreset);
    b.staticField("IsPlayInside", &ArrangManager::IsPlayInside);
    b.op("CheckPanels", &ArrangManager::CheckPanels);
    b.op("HideUnhideHud", &ArrangManager::HideUnhideHud);
    b.op("EnterSettings", &ArrangManager::EnterSettings);
    b.op("ExitSettings", &ArrangManager::ExitSettings);
    b.op("SaveSetName", &ArrangManager::SaveSetName);
    b.op("ExitBool", &ArrangManager::ExitBool);
    b.op("QuitGame", &ArrangManager::QuitGame);
    b.op("GoToPlayRoom", &ArrangManager::GoToPlayRoom);
    b.op("GoToShop", &ArrangManager::GoToShop);
    b.op("GoToPromo", &ArrangManager::GoToPromo);
    b.op("SuperMarketOC", &ArrangManager::SuperMarketOC);
    b.op("ExitNoVideoPanel", &ArrangManager::ExitNoVideoPanel);
    b.op("WatchVideo", &ArrangManager::WatchVideo);
    b.op("GetRewardWatchVideo", &ArrangManager::GetRewardWatchVideo);
    b.op("GiftWatchVideo", &ArrangManager::GiftWatchVideo);
    b.op("ButtonsDE", &ArrangManager::ButtonsDE);
    b.op("TurnClothButton", &ArrangManager::TurnClothButton);
    b.op("SelectRoomButton", &ArrangManager::SelectRoomButton);
    b.op("RoomButtonEnable", &ArrangManager::RoomButtonEnable);
    b.op("CaseCanvasTurn", &ArrangManager::CaseCanvasTurn);
    b.op("SkipTutorial", &ArrangManager::SkipTutorial);
    b.op("AskSkipTutorial", &ArrangManager::AskSkipTutorial);
    b.op("ScreenshotPaneLOC", &ArrangManager::ScreenshotPaneLOC);
    b.op("TurnOnOffCamera", &ArrangManager::TurnOnOffCamera);
    b.op("SwitchBedroom", &ArrangManager::SwitchBedroom);
    b.op("SwitchCameraZasix", &ArrangManager::SwitchCameraZasix);
    b.op("TurnLight", &ArrangManager::TurnLight);
    b.op("SleepAnimationZz", &ArrangManager::SleepAnimationZz);
    b.op("ClickLight", &ArrangManager::ClickLight);
    registerArrangement(b);
    registerRewards(b);
    b.reset([] {
        instance = nullptr;
        ISTUTORIAL = false;
        PanelsClosing.RemoveAllListeners();
        LastPanelsClosing.RemoveAllListeners();  // LightClicked's is the lamp's code's own
        MeterBar::setLabelColours(nullptr);
        timetoreset = 0;
        IsPlayInside = false;
    });
}

ZUZU_REGISTER_COMPONENT(ArrangManager)

namespace {
// The pet's sounds beneath ask whether the house's managers are loaded.
const bool kHouseHandedIn =
    (HouseState::setHouseLoadedHook(
         [] { return Engine::hasCurrent() && FirstInstance<ArrangManager>(Engine::current()) != nullptr; }),
     true);
}  // namespace
