#pragma once
// Room navigation: which room the pet is in, switching the visible room and placing the pet,
// the last room remembered across launches, the automatic toilet visit, the daily-reward check,
// the sister-app promotion, and the wardrobe's two modes.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/core/HouseState.h"

namespace engine {
class AnimatorComponent;
class Image;
}  // namespace engine

class RoomManager : public engine::Component {
public:
    static inline RoomManager* instance = nullptr;
    // 0 living room, 1 kitchen, 2 toilet room, 3 bedroom, 4 make-up room, 5 wardrobe.
    static inline int& RoomCount = HouseState::room;  // written only by setRoomCount
    static inline bool firstloading = true;           // until the first room entry of the process
    static inline std::string App;                    // "Maple" or "Juno": the last promoted app
    static inline bool& isintoilet =
        HouseState::inToilet;  // the automatic toilet visit runs; written only by setInToilet
    static inline bool& isinbathorsink = HouseState::inBathOrSink;  // the shower or sink refills the toilet meter
    static void setIsinbathorsink(bool v) { isinbathorsink = v; }
    // Raised when the kitchen's strip must show what the pantry holds (the kitchen entered, a
    // purchase made): the pantry above listens.
    static inline engine::Event<> PantryCheck;
    // What the make-up studio above hears of the house: its room entered (the studio sets
    // itself up), the collider it is to use, the face make-up mode to show (0 studio colours,
    // 1 the wardrobe's face choice, 2 a face paint worn).
    static inline engine::Event<> MakeUpRoomEntered;
    static inline engine::Event<int> MakeUpCollider;
    static inline engine::Event<int> FaceMakeUp;

    engine::GameObject* Gift = nullptr;  // living-room gift box (a video is ready)
    engine::GameObject* GiftWC = nullptr;
    engine::GameObject* GiftBedroom = nullptr;
    std::vector<engine::GameObject*> Room;             // room roots by index 0–5
    std::vector<engine::GameObject*> CanvasRoom;       // per-room button overlays by index
    engine::AnimatorComponent* CamAnim = nullptr;      // the room camera's animator
    std::vector<engine::GameObject*> SwitchClothRoom;  // wardrobe: 0 dress-up, 1 customisation
    engine::GameObject* PromoPanel = nullptr;
    engine::Image* appImgToDisplay = nullptr;
    engine::Image* appLogoImgToDisplay = nullptr;
    engine::Image* exitAppImg = nullptr;
    engine::Image* exitLogoAppImg = nullptr;
    std::vector<std::string> appImgs;   // pictures, [0] "Maple", [1] "Juno"
    std::vector<std::string> logoImgs;  // logos, same order
    std::vector<std::string> appLinks;  // store links, same order (a setting of the scene)
    std::string LinkToOpen;

    // The one writer of RoomCount. Its callers: the room entries (enter, GoToClothRoom),
    // CheckLastRoom (from the store), ArrangManager::SkipTutorial and ArrangManager::EnterArrang
    // (the arrangement mode takes up the stored room).
    static void setRoomCount(int room);
    // Rooms RoomCount may name: 0 living, 1 kitchen, 2 toilet, 3 bedroom, 4 make-up, 5 wardrobe.
    static constexpr int kRoomTotal = 6;
    // The one writer of isintoilet. Its callers: Start (cleared when the house starts) and the
    // ToiletGo sequence (set for the visit, cleared at its end).
    static void setInToilet(bool on);

    void GoToLiving();
    void GoToKithen();
    void GoToWc();
    void GoToBedroom();
    void GoToCustom();
    void GoToClothRoom();
    void GoToBathRoom();
    void OpenSinkx();
    void ExitClothRoom();
    void CustomisationMode(bool i);
    void ClosePromoPanel();
    void OpenApp(std::string location);
    void ClickHudIcons();
    void ChoosePromoApp();
    void SaveRoom();
    void CheckLastRoom();
    void displayPromo();
    // The arrangement mode, its catalogue case or the supermarket is open.
    bool arrangementOpen() const;
    void EffectGameBedroom();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<RoomManager>& b);

private:
    // True once another panel (a level card, the birthday, the daily reward...) has been up
    // since the house was loaded: the promotion then waits for a later visit rather than
    // being the third panel in a row.
    bool otherPanelSeen_ = false;
    void enter(int room);
    void showRoom(int room);
    void toiletCheck();
    engine::Sequence ToiletGo();
    engine::Sequence CheckDailyReward();
};
