#pragma once
// The home screen's controller: the HUD with its folding case, the room buttons, the settings
// panel with the pet's name, the exit menu, the back key, the tutorial flag, the jumps to the
// play room, shop and promotions, and CheckPanels, the question whether a modal panel is open
// that nearly every tap handler of the house asks first. It also switches the bedroom's two
// views, the camera positions and the night mode.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/core/HouseState.h"
#include "game/core/Listening.h"
#include "game/services/Ads.h"

namespace engine {
class AnimatorComponent;
class Button;
class Camera;
class InputField;
class Slider;
class Text;
}  // namespace engine

class ArrangCategory;

class ArrangManager : public engine::Component {
public:
    static inline ArrangManager* instance = nullptr;
    static inline bool& ISTUTORIAL =
        HouseState::tutorial;             // the first-launch tutorial runs; written only by setTutorial
    static inline float timetoreset = 0;  // seconds since the value labels were shown
    static void setTimetoreset(float v) { timetoreset = v; }
    static inline bool IsPlayInside = false;  // the HUD case is folded in ("Inside")

    // The one writer of ISTUTORIAL, which nearly every part of the house reads. Its only
    // caller: Awake, from "firstlaunchh" (the tutorial's end and its skip reload the house, so
    // no other place needs to change it).
    static void setTutorial(bool on);

    // True while a modal panel is open (an object the scene marks with ModalPanel), another
    // scene lies on top of "Main" or the pet is on the toilet. Nearly every tap handler of the
    // house does nothing then.
    static bool CheckPanels();

    // The HUD and its buttons.
    engine::GameObject* CanvasMain = nullptr;
    std::vector<engine::Color> ColorForText;  // meter labels: [0] shown, [1] hidden
    engine::GameObject* HUD = nullptr;
    engine::GameObject* HudCaseHider = nullptr;
    engine::AnimatorComponent* hudcs = nullptr;  // the case's animator, "Inside"/"Outside"
    engine::GameObject* SkipTutorialButton = nullptr;
    engine::GameObject* SkipTutorialConfirm = nullptr;  // "skip for good?" before the skip; may be null
    engine::GameObject* SettingsButton = nullptr;
    engine::GameObject* ArrangEnterButton = nullptr;
    engine::GameObject* ScreenshotButton = nullptr;
    engine::GameObject* PlayRoomButton = nullptr;
    engine::GameObject* ClothRoomButton = nullptr;
    engine::GameObject* PromotionButton = nullptr;
    engine::GameObject* PotionEffect = nullptr;
    engine::GameObject* WCSign = nullptr;
    std::vector<engine::Button*> RoomUI;          // room buttons by room index 0–4
    std::vector<engine::GameObject*> HighLights;  // their highlight marks
    // Panels.
    engine::GameObject* SettingsPanel = nullptr;
    engine::GameObject* ExitMen = nullptr;
    engine::GameObject* RatePanel = nullptr;
    engine::GameObject* DailyRewardPanel = nullptr;
    engine::GameObject* GiftRoulletePanel = nullptr;
    engine::GameObject* NoVideoPanel = nullptr;
    engine::GameObject* PreviewPicture = nullptr;
    engine::GameObject* Supermarket = nullptr;
    std::vector<engine::GameObject*> ArrangCanvas;  // arrangement overlays by room index
    engine::GameObject* CaseCanvas = nullptr;       // the catalogue case
    engine::GameObject* exittutorial = nullptr;
    engine::InputField* NameField = nullptr;
    engine::Camera* CameraScreenshot = nullptr;
    std::string NameOfChar;
    bool clickshop = false;
    bool clickpromo = false;
    // The reward panels (game/home/ArrangManagerRewards.cpp).
    engine::Text* CoinRewardDisplay = nullptr;       // the daily reward's coins
    engine::GameObject* CoinAnimGet = nullptr;       // the coins flying to the counter
    int valueofcoins = 0;                            // the coins the open daily reward offers
    engine::GameObject* PotionCoin = nullptr;        // the sleep potion for coins
    engine::GameObject* PotionWatchVideo = nullptr;  // the sleep potion for a video
    // Bedroom views and night.
    engine::GameObject* CamMain = nullptr;           // the main camera's object
    std::vector<engine::Vec3> CameraPosition;        // 0 standard, 1 bed close-up, 2 kitchen and bedroom overview
    std::vector<engine::GameObject*> BedRoomSwitch;  // 0 overview, 1 bed close-up
    engine::GameObject* BackToFirstRoom = nullptr;
    engine::GameObject* OnOffLamp = nullptr;  // the lamp's light; its parent holds the lamp's tap target
    engine::GameObject* ShadowCase = nullptr;
    engine::GameObject* NightMode = nullptr;
    engine::GameObject* NightZAnimation = nullptr;

    // The arrangement mode (decorating a room, dressing the pet in the wardrobe): the catalogue
    // case's four shared buttons are wired to one category at a time.
    engine::Button* NextClick = nullptr;
    engine::Button* PreviousClick = nullptr;
    engine::Button* BuyClick = nullptr;
    engine::Button* SelectClick = nullptr;
    engine::Slider* SliderHue = nullptr;  // the hue slider (range set in the scene, degrees)
    engine::Text* PriceDisplay = nullptr;
    engine::Text* NameOfAsset = nullptr;
    // The action button's five faces; exactly one is shown.
    engine::GameObject* locked = nullptr;
    engine::GameObject* buy = nullptr;
    engine::GameObject* select = nullptr;
    engine::GameObject* selected = nullptr;
    engine::GameObject* Watchvideo = nullptr;
    // Categories per room, in the order of the rooms' category tables, and their buttons.
    std::vector<ArrangCategory*> LivingAssets, KitchenAssets, WcAssets, BedroomAssets, ClothRoomAssets;
    std::vector<engine::Button*> LivingButtons, KitchenButtons, WcButtons, BedroomButtons, ClothButtons;
    engine::GameObject* FoodCanvas = nullptr;  // the kitchen's food overlay

    void EnterArrang();
    void ExitArrang();
    void AddButtonFuncAsset(std::string choice);
    void Selectbutton(std::string a);
    void DisplayPrice(int value, bool t);
    void DisplayNameOfAssets(std::string nameof);
    void HueChange(bool hueYN);
    void SetIsSpecial(bool i);
    void GoToShopFromArrangment();
    void CheckDefaultAsset();
    void HueSet();
    void ResetArrangmentButtons();
    void EnterClothRoom();
    void ExitClothRoom();
    void DisableAssetChar(bool i);
    void PlayBuyIddle();
    void PlayArrowIddle();
    // The categories of a room (0–3, 5 the wardrobe); empty for any other room.
    const std::vector<ArrangCategory*>& categoriesOf(int room) const;
    // The category of this room with this name (null when none): every category, also those of
    // rooms never shown (whose components have not started yet).
    ArrangCategory* findCategory(int room, const std::string& name) const;
    // In the tutorial, buying eyes or fur hides that category's button and the case.
    void hideTutorialCategory(const std::string& name);

    // The home screen.
    void HideUnhideHud(bool i);
    void EnterSettings();
    void ExitSettings();
    void SaveSetName(bool i);
    void ExitBool(bool i);
    void QuitGame();
    void GoToPlayRoom();
    void GoToShop();
    void GoToPromo();
    void SuperMarketOC(bool i);
    void ExitNoVideoPanel();
    void WatchVideo();
    // The reward of the catalogue's video (id "ArrangWatchVideo"): the item it was asked for is
    // the player's, and worn or placed.
    void GetRewardWatchVideo();
    void GiftWatchVideo(bool i);
    void ButtonsDE(bool i);
    void TurnClothButton(bool i);
    void SelectRoomButton(int i);
    void RoomButtonEnable(int i, bool g);
    void CaseCanvasTurn(bool i);
    void SkipTutorial();
    // The Skip button asks first (true shows the question, false puts it away): skipping ends
    // the tutorial for good, and a child's stray tap must not do that.
    void AskSkipTutorial(bool open);
    void ScreenshotPaneLOC(bool i);
    void TurnOnOffCamera(bool i);
    // The reward panels: the daily coins, the rating request, the sleep potion, the gift
    // roulette's offer after the toilet, the promotion button.
    void DailyReward(bool i);
    void EnableDisableDaily(bool i);
    void ResetDaily();
    void RatePanelOC(bool i);
    void RateIt(int set);
    void CheckPotionHud();
    void ClickOnPotion(bool z);
    void WatchvideoPotion();
    void EDPanelRoulleteWatchVideo(bool i);
    void ShowVideoForRoullete();
    // What a "Gift" video pays when the house is gone as its reward comes: a spin of the living
    // room's wheel, owed in the store ("giftSpinOwed") and shown at the house's next start.
    static Ads::VideoWorth giftVideoWorth();
    void CheckPromo();
    // Bedroom views and night mode.
    void SwitchBedroom(bool i);
    void SwitchCameraZasix(int i);
    void TurnLight(bool i);
    void SleepAnimationZz(bool i);
    void ClickLight();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<ArrangManager>& b);

    // What the house tells the rooms' features above it. PanelsClosing: the back key closes the
    // panels, the level-up among the first (the level manager closes it if shown);
    // LastPanelsClosing: the same, last of all (the living room's prize card). LightClicked: the
    // bedroom's light button was tapped (the lamp switches).
    static inline engine::Event<> PanelsClosing;
    static inline engine::Event<> LastPanelsClosing;
    static inline engine::Event<> LightClicked;

private:
    // On the events of the pet and the services beneath, while this is the instance.
    Listening listening_;
    void listen();
    static void registerArrangement(engine::ClassBuilder<ArrangManager>& b);
    static void registerRewards(engine::ClassBuilder<ArrangManager>& b);
    engine::Sequence HideCoinAnim();
    engine::Sequence ShowPotionEffect();
    // The day the open daily reward is for, stored as "RewardDate" once its coins are taken.
    std::string rewardDay_;
    const std::vector<engine::Button*>& buttonsOf(int room) const;
    void wire(ArrangCategory* c, engine::Button* categoryButton);
    // The category the shared buttons are wired to, and the item a video was asked for.
    ArrangCategory* wired_ = nullptr;
    int videoRoom_ = -1;
    std::string videoCategory_;
    int videoItem_ = -1;
    void wireWardrobe(const std::string& choice);
    void showItemZeroOf(const char* name);
    void closeAllPanels();
    static bool shown(const engine::GameObject* o);
};
