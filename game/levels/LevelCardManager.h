#pragma once
// Hands out the prizes of the level reward cards and the prize wheels: a catalogue item (the
// next one the player does not own in the category the wheel stopped on, or, when the player
// owns all of them, the last item's price in coins), coins, or a food for the pantry; and, on
// "use it now", takes the player to the room and category of the item won and puts it in place.
//
// The wheel's rooms: 0 living room, 1 kitchen, 2 toilet room, 3 bedroom, 4 wardrobe (the
// catalogue of the house's room 5), 5 coins, 6 food; any other room pays nothing.
//
// Invariants: `asset` and `lastbuyed` keep their values between prizes within one run of the
// home scene; `valueofcoins` is 0 unless the last prize paid coins.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class InstatiateArrangItems;

class LevelCardManager : public engine::Component {
public:
    static inline LevelCardManager* instance = nullptr;

    int asset = 0;         // index of the last catalogue item won
    int lastbuyed = 0;     // index of the highest owned item of the category examined
    int valueofcoins = 0;  // coins paid by the last wheel prize, 0 if none
    // Prize pictures of a catalogue item, by wheel room 0–4, for items that carry no picture.
    std::vector<std::string> RoomPictures;

    // Takes the prize of a wheel stop: category AssetRoom of room RoomSelect, with value.
    void AddCurrectLevelAsset(int AssetRoom, int RoomSelect, int value);
    // "Use it now": goes to the prize's room and category and puts the item won in place.
    void AddCurrectLevelAssetAndSet(int AssetRoom, int RoomSelect, int value);

    // The catalogue category a wheel segment names (null, logged, when the house has none).
    static InstatiateArrangItems* categoryOf(int RoomSelect, int AssetRoom);

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<LevelCardManager>& b);
};
