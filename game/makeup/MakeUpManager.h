#pragma once
// The make-up studio (room 4): the seven face materials and their stored colours, the brush
// classes (0 lipstick, 1 eye shadow, 2 eyelashes, 3 blush, 4 remover) with their palettes and
// pages, brush prices and purchases, and the 901-second rental of a brush for a rewarded video,
// which survives closing the game because its end time is stored.
//
// Stored: each face colour as four floats (r, g, b, a) under "Makeup0" (lips), "Makeupr1" /
// "Makeupl1" (right / left eye shadow), "Makeupr2" / "Makeupl2" (lashes), "Makeupr3" /
// "Makeupl3" (cheeks) plus the component letter; class + "  BUYED" + (slot + 1) = 1 for a bought
// brush; "timerCountdown_" + class + slot the end of a rental (the saved-time text form) and
// "w_" + class + slot = 1 while it runs; "SelectCurrect" the slot last chosen for buying.
//
// Invariants: slot 0 of every class is bought; the remover's first brush is always usable.
#include <array>
#include <string>
#include <vector>

#include "engine/components/MaterialRef.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/core/Listening.h"
#include "game/makeup/SetsMakeUp.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class MakeUpManager : public engine::Component {
public:
    static inline MakeUpManager* instance = nullptr;
    static inline int Classnumber = 0;     // current class 0–4
    static inline int counterlist = 0;     // current page
    static inline int SelectCurrect = 0;   // slot last chosen for buying
    static inline bool canchange = false;  // the face is still fading to its stored colours

    std::vector<engine::GameObject*> CollidersMakeuP;  // the seven face zones, by the class table
    std::vector<engine::Color> BaseColor;              // bare face: [0] lips, eyes, cheeks; [1] lashes
    engine::MaterialRef lips, EyeR, EyeL, EyeLeshR, EyeLeshL, CheackR, CheackL;
    // The grown-up pet's face materials, in the order lips, EyeR, EyeL, EyeLeshR, EyeLeshL,
    // CheackR, CheackL: they wear what the seven above wear, so both forms show one make-up.
    std::vector<engine::MaterialRef> BigFace;
    // The face zones' parent, and where it goes (and how large) while the grown-up pet is in
    // the studio: the zones are laid out on the small pet's face.
    engine::GameObject* ZonesRoot = nullptr;
    engine::Vec3 ZonesBigPosition{0, 0, 0};
    float ZonesBigScale = 1;
    std::vector<engine::GameObject*> Arrows;            // page arrows
    std::vector<engine::Button*> ClassButtons;          // one per class
    std::vector<SetsMakeUp> ListOfClassesMakeUp;        // one per class, in class order
    std::vector<engine::GameObject*> ListOfSetButtons;  // page marks
    engine::GameObject* LookAtObject = nullptr;         // where dragged brushes point
    std::vector<engine::GameObject*> PriceBuy;          // plate per slot: child 0 price, 1 video offer, 2 timer
    engine::Color defColor{1, 1, 1, 1};                 // plate of a slot on sale
    engine::Color Invisible{1, 1, 1, 0};                // plate of a rented slot
    std::vector<engine::Text*> timers;                  // timer text per slot
    std::vector<float> timesLeft;                       // seconds left per slot
    int64_t expiryTime = 0;                             // local ticks, work value
    int64_t currentTime = 0;                            // ticks left, work value
    int min = 0, sec = 0, tmpclass = 0;

    void EnterClass(int z);
    void Move(bool i);
    void BuyWatch(int i);
    void SelectCurrectButton(int z, bool g);
    void WatchVideo();
    void OnEnableEvent();
    void SetCollider(int i);
    void SetValues(int i);
    void SetDefaultColors();
    void SavePrefs();
    void ContinueVideo();
    void BuyTEMP(int i);
    void Buy(int i);
    void SetPrices(int z);
    void CheckIsBuyed(int g);
    void CheckPrefss(int c);
    void SetTimer(int i);
    void ShowItems();
    void SetList(int n);

    // Face material n in the order of the stored keys (lips, EyeR, EyeL, EyeLeshR, EyeLeshL,
    // CheackR, CheackL), its key prefix and its bare colour.
    engine::Material* faceMaterial(int n) const;
    static const char* faceKey(int n);
    engine::Color bareColor(int n) const;
    engine::Color storedColor(int n) const;
    SetsMakeUp* currentClass();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<MakeUpManager>& b);

private:
    Listening listening_;  // on the clock's and the house's events while this is the instance
    // The face shows the bare colours of the wardrobe's face-paint preview (SetValues 1): they
    // are not the player's make-up, so no save takes them for it (a room entry or the game
    // going to the background while the preview shows would otherwise wipe the studio's work).
    bool previewing_ = false;
    engine::Vec3 zonesRestPosition_{0, 0, 0};
    engine::Vec3 zonesRestScale_{1, 1, 1};
    void copyToBigFace();
    void fitZones();
    void restoreColors(float dt);
    void rentalTimers();
    int64_t localNow() const;
    std::string boughtKey(int cls, int slot) const;
    std::string rentKey(int cls, int slot) const;
    std::string timerKey(int cls, int slot) const;
    engine::GameObject* plate(int slot) const;
    engine::GameObject* plateChild(int slot, int child) const;
    void plateColor(int slot, engine::Color c);
    void showPriceOrVideo(int slot, int cls);
    void setUsable(int cls, int slot, bool usable);
    void setTimerText(int slot, const std::string& text);
    int currentPage() const;

    struct SlotKeys {
        std::string timer, rent;
    };
    std::vector<SlotKeys> slotKeys_;  // the rental keys of class slotKeysClass_, per slot
    int slotKeysClass_ = -1;
};
