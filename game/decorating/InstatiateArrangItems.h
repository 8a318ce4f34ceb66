#pragma once
// One catalogue category: the exchangeable wall, sofa, bed... of a room, or one part of the
// pet's outfit (hats, glasses, eyes, fur, face make-up, clothes, special outfits). It holds the
// items in browsing order; exactly one is selected and worn or placed, the player browses the
// others, buys them with coins, selects owned ones and, for some, tints them with the hue slider.
//
// Stored per category under keys built from the room number and the category name run together
// (room 0, "wall": "0wall" the selected index, "0wall3" ownership of item 3, "0wallHUE" the hue).
// Item 0 is the default and always owned.
//
// Errors: a scene fault (an item index outside the list, a missing material, texture or
// template) is logged with the category's path and skipped; a stored selection outside the
// list shows item 0, and a stored hue that is not a finite number reads as 0.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/decorating/Elements.h"
#include "game/home/ArrangCategory.h"

class InstatiateArrangItems : public ArrangCategory {
public:
    static inline InstatiateArrangItems* instance = nullptr;  // the first category created
    // ISSPECIAL and SelectedClas (with their setters) are the house's face's (ArrangCategory).
    static inline int countItemFur = 0;      // never read
    // The reward cards above ask the wardrobe's clothes to wait 0.15 s before they browse on
    // (LevelManager::canDelay names it too); taken by the next direct selection.
    static inline bool delayClothes = false;

    std::vector<Elements> arrangmentObjects;     // the items; item 0 is the default
    std::string NameSwitch;                      // category name ("wall", "bed", "hats"...)
    int countitem = 0;                           // index of the item shown (browsed or selected)
    int Room = 0;                                // room index 0–3, or 5 for the wardrobe
    engine::GameObject* item = nullptr;          // the placed instance of the shown item's template
    engine::GameObject* Anchor = nullptr;        // where templates are placed (null: this object)
    engine::GameObject* AnchorBig = nullptr;     // the same place on the grown-up pet (may be null)
    std::vector<engine::MaterialRef> HueIfHave;  // tinted by the hue; empty: no hue
    float ValueOfHue = 0;                        // degrees of hue rotation
    std::vector<float> Values{0, 0, 0, 0};       // (ValueOfHue, 0, 0, 0), the shader vector form
    int TempSave = 0;                            // stored selection read before the last direct selection

    void SetDefault() override;
    void SetDefaultDirect(int b) override;
    void HueGet();
    void HueSet() override;
    void NextItem() override;
    void PreviousItem() override;
    void CheckName() override;
    void BuyObject() override;
    void SelectObject() override;
    void SelectObjectDirectFromCode(int i, bool z) override;
    void SelectObjectDirect(int i);
    void delayClothesDirect();
    void GetOnLevelAsset(int i) override;
    void SelectForRoullet(int i, bool z);
    void GetOnlyWithoutSet(int i) override;
    void SavePrefs();

    // The stored selection, checked against the list (item 0 when outside it).
    int storedSelection() const;
    bool hasHue() const override { return !HueIfHave.empty(); }
    int room() const override { return Room; }
    const std::string& category() const override { return NameSwitch; }
    int shownItem() const override { return countitem; }
    float hue() const override { return ValueOfHue; }
    bool shownVideoOnly() const override;
    const Elements* shown() const;
    // The stored selection's key (room + name) and item i's ownership key (room + name + i).
    std::string key() const override { return std::to_string(Room) + NameSwitch; }
    std::string ownKey(int i) const override { return key() + std::to_string(i); }
    // An item offered for a video that the player does not own yet: coins cannot buy it.
    static bool videoOnly(const Elements& e) { return e.watchvideo && e.buyedObject != 1; }
    // Every category in the scene with this room and name (null when none).
    static InstatiateArrangItems* find(int room, const std::string& name);
    // A category the house holds, as the decorating's class (null for null).
    static InstatiateArrangItems* of(ArrangCategory* c) { return dynamic_cast<InstatiateArrangItems*>(c); }

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<InstatiateArrangItems>& b);

private:
    // Shown: the item is worn as it is browsed or restored; Direct: a direct selection of item
    // i, put on the shown item's materials. A face paint is worn either way: one restored from
    // the store, browsed forward or bought must show as surely as one browsed backward.
    enum class Apply { Shown, Direct };
    void readOwnership();
    void ownDefault();
    void applyItem(int index, Apply how);
    // Shows item i as the selected one (no price, hue back to 0), stores it when asked, and
    // applies it: the common end of the direct selections of rewards and promotions.
    void selectShown(int i, bool store);
    void applyTextures(const Elements& e, int texturesOf);
    void place(const Elements& e);
    void applyHue(float hue);
    void browseButton(bool videoTest);
    void outfitExclusivity();
    void resetOther(const char* name);
    Elements* at(int i);
    mutable int warnedSelection_ = -1;  // the bad stored selection already logged
    bool warnedHue_ = false;
};
