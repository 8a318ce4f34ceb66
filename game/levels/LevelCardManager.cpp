#include "game/levels/LevelCardManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/care/FoodManager.h"
#include "game/core/CoreKeys.h"
#include "game/decorating/InstatiateArrangItems.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/levels/LevelManager.h"
#include "game/services/CoinManager.h"

using namespace engine;

namespace {

constexpr int kCoinRoom = 5;
constexpr int kFoodRoom = 6;
constexpr int kWardrobe = 4;        // the wheel's wardrobe, the house's room 5
constexpr int kNoSetItAtLevel = 5;  // the level whose wheel offers no "use it now" in the panel
constexpr int kFirstPotion = 54;    // the potions a coin segment's "use it now" may add
constexpr int kPotionsAfterLast = 57;

void show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void pay(int coins) {
    if (CoinManager* c = CoinManager::instance) c->AdCoins(coins);
    else log::warn("LevelCardManager: no CoinManager in the house; ", coins, " coins not paid");
}

void addFood(int food) {
    if (FoodManager* pantry = FoodManager::instance) pantry->AddFoodDirect(food);
    else log::warn("LevelCardManager: no FoodManager in the house; food ", food, " not added");
}

std::string foodPicture(int food) {
    FoodManager* pantry = FoodManager::instance;
    if (!pantry || food < 0 || food >= static_cast<int>(pantry->FoodList.size())) return {};
    return pantry->FoodList[food].SpiteOfFood;
}

// Entering a room of the wheel, as the room buttons do.
void enterRoom(int room) {
    RoomManager* rooms = RoomManager::instance;
    if (!rooms) return;
    switch (room) {
        case 0: rooms->GoToLiving(); break;
        case 1: rooms->GoToKithen(); break;
        case 2: rooms->GoToWc(); break;
        case 3: rooms->GoToBedroom(); break;
        case kWardrobe: rooms->GoToClothRoom(); break;
        default: break;
    }
}

}  // namespace

void LevelCardManager::Awake() {
    if (!instance) instance = this;
}

void LevelCardManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

InstatiateArrangItems* LevelCardManager::categoryOf(int RoomSelect, int AssetRoom) {
    ArrangManager* arrang = ArrangManager::instance;
    if (!arrang || RoomSelect < 0 || RoomSelect > kWardrobe) return nullptr;
    const auto& cats = arrang->categoriesOf(RoomSelect == kWardrobe ? 5 : RoomSelect);
    if (AssetRoom < 0 || AssetRoom >= static_cast<int>(cats.size()) || !cats[AssetRoom]) {
        log::error("LevelCardManager: the wheel names category ", AssetRoom, " of room ", RoomSelect,
                   ", which the house's catalogue does not have");
        return nullptr;
    }
    return InstatiateArrangItems::of(cats[AssetRoom]);
}

void LevelCardManager::AddCurrectLevelAsset(int AssetRoom, int RoomSelect, int value) {
    // A prize is one commit, whatever it grants (an item with its category, coins, a food).
    auto grant = PlayerPrefs::Batch();
    LevelManager* level = LevelManager::instance;
    valueofcoins = 0;
    auto picture = [&](std::string sprite) {
        if (level) level->spritetoset = std::move(sprite);
    };
    const std::string coinPicture = level ? level->CoinImg : std::string();
    if (RoomSelect >= 0 && RoomSelect <= kWardrobe) {
        InstatiateArrangItems* c = categoryOf(RoomSelect, AssetRoom);
        if (!c || c->arrangmentObjects.empty()) return;
        auto& items = c->arrangmentObjects;
        const int last = static_cast<int>(items.size()) - 1;
        if (items[last].buyedObject == 1) {
            // The player owns the whole category: the prize is what its last item costs.
            if (level) {
                show(level->DoubleAsset, true);
                show(level->DoubleAsset2, true);
            }
            valueofcoins = items[last].price;
            pay(valueofcoins);
            picture(coinPicture);
            return;
        }
        // The next item after the highest one owned (item 0 always is).
        lastbuyed = 0;
        for (int i = 0; i <= last; ++i)
            if (items[i].buyedObject == 1) lastbuyed = i;
        if (lastbuyed + 1 > last) return;
        asset = lastbuyed + 1;
        items[asset].buyedObject = 1;
        c->SavePrefs();
        // Said in the log, as a change of the balance is: goods won are goods for no price.
        log::info("LevelCardManager: a prize given, item ", asset, " of ", c->Room, c->NameSwitch);
        std::string sprite = items[asset].ImgOfObject;
        if (sprite.empty() && RoomSelect < static_cast<int>(RoomPictures.size())) sprite = RoomPictures[RoomSelect];
        picture(sprite);
        if (level) {
            show(level->SetIt, PlayerPrefs::GetInt(keys::kLevel, 1) != kNoSetItAtLevel);
            show(level->SetIt2, true);
        }
        return;
    }
    if (RoomSelect == kCoinRoom) {
        valueofcoins = value;
        pay(value);
        picture(coinPicture);
    } else if (RoomSelect == kFoodRoom) {
        log::info("asset je ", value);
        addFood(value);
        picture(foodPicture(value));
    }
}

void LevelCardManager::AddCurrectLevelAssetAndSet(int AssetRoom, int RoomSelect, int value) {
    valueofcoins = 0;
    LevelManager* level = LevelManager::instance;
    if (RoomSelect >= 0 && RoomSelect <= kWardrobe) {
        // The room first, then the arrangement mode on the prize's category, where the item won
        // is put in place. The wardrobe is its own mode and needs no arrangement mode.
        InstatiateArrangItems* c = categoryOf(RoomSelect, AssetRoom);
        enterRoom(RoomSelect);
        ArrangManager* arrang = ArrangManager::instance;
        if (!c || !arrang) return;
        if (RoomSelect != kWardrobe) arrang->EnterArrang();
        arrang->AddButtonFuncAsset(c->NameSwitch);
        c->GetOnLevelAsset(asset);
        return;
    }
    if (RoomSelect != kCoinRoom) return;
    if (asset == 1) {
        const int potion = engine().random().range(kFirstPotion, kPotionsAfterLast);
        addFood(potion);
        if (level && level->ImgCard3) level->ImgCard3->sprite = foodPicture(potion);
    } else if (asset == 0) {
        pay(value);
        if (level) level->spritetoset = level->CoinImg;
    }
}

void LevelCardManager::Register(ClassBuilder<LevelCardManager>& b) {
    b.field("asset", &LevelCardManager::asset);
    b.field("lastbuyed", &LevelCardManager::lastbuyed);
    b.field("valueofcoins", &LevelCardManager::valueofcoins);
    b.field("RoomPictures", &LevelCardManager::RoomPictures);
    b.op("AddCurrectLevelAsset", &LevelCardManager::AddCurrectLevelAsset);
    b.op("AddCurrectLevelAssetAndSet", &LevelCardManager::AddCurrectLevelAssetAndSet);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(LevelCardManager)
