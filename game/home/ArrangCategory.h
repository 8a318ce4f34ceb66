#pragma once
// A category of the catalogue (the wall, the bed, the hats...) as the house's arrangement mode
// drives it: ArrangManager holds each room's categories (scene fields) and wires its shared
// buttons, price, name and hue slider to the one chosen. The categories themselves are the
// decorating's (InstatiateArrangItems, above the house, which also calls the house back); the
// house knows them by this face only, so it never includes the folder above it.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class ArrangCategory : public engine::Component {
public:
    static inline bool ISSPECIAL = false;  // mirrors "ISSPECIAL": a special outfit is worn
    static void setISSPECIAL(bool v) { ISSPECIAL = v; }
    static inline std::string SelectedClas;  // category chosen last in the arrangement mode
    static void setSelectedClas(std::string_view v) { SelectedClas = std::string(v); }

    virtual int room() const = 0;                     // Room: 0–3, or 5 for the wardrobe
    virtual const std::string& category() const = 0;  // NameSwitch: "wall", "bed", "hats"...
    virtual int shownItem() const = 0;                // countitem: the item shown
    virtual float hue() const = 0;                    // ValueOfHue, in degrees
    virtual bool hasHue() const = 0;
    // The item shown is offered for a video and the player does not own it yet.
    virtual bool shownVideoOnly() const = 0;
    // The stored selection's key (room + name) and item i's ownership key.
    virtual std::string key() const = 0;
    virtual std::string ownKey(int i) const = 0;

    virtual void NextItem() = 0;
    virtual void PreviousItem() = 0;
    virtual void BuyObject() = 0;
    virtual void SelectObject() = 0;
    virtual void CheckName() = 0;
    virtual void SetDefault() = 0;
    virtual void SetDefaultDirect(int b) = 0;
    virtual void HueSet() = 0;
    virtual void SelectObjectDirectFromCode(int i, bool z) = 0;
    virtual void GetOnLevelAsset(int i) = 0;
    virtual void GetOnlyWithoutSet(int i) = 0;
};
