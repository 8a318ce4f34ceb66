#include "game/care/FoodManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/store/Store.h"
#include "game/care/FoodList.h"
#include "game/care/FoodTile.h"
#include "game/core/CharacterManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/services/Ads.h"
#include "game/services/StoredRange.h"

using namespace engine;

namespace {
constexpr const char* kVideoPlate = "watchvideoplate";
constexpr float kPotionEffectSeconds = 1.5f;

// The authors' price rule, group by group (first index, last index, factor range).
struct PriceGroup {
    // Both indices are inclusive. A price is five times the factor drawn, so a factor of 4 gives
    // 20 coins.
    int first, last, minFactor, maxFactor;
};
constexpr PriceGroup kPriceGroups[] = {
    {0, 8, 4, 12}, {9, 17, 1, 4}, {18, 26, 10, 19}, {27, 35, 1, 4}, {36, 44, 10, 19}, {45, 53, 1, 4},
};
}  // namespace

void FoodManager::Awake() {
    if (!instance) {
        instance = this;
        listening_.on(RoomManager::PantryCheck, [this] { CheckFood(); });
        listening_.on(Ads::FoodWon, [this](int food, bool& given) {
            AddFoodDirect(food);
            CheckFood();
            given = true;
        });
    }
    if (static_cast<int>(FoodList.size()) != kFoodCount)
        log::error("FoodManager on ", gameObject()->path(), ": the catalogue holds ", FoodList.size(), " foods, not ",
                   kFoodCount, "; indices beyond it are refused");
}

void FoodManager::OnDestroy() {
    // Whether or not this is still the instance (a fresh start clears that first).
    listening_.clear();
    if (instance != this) return;
    instance = nullptr;
}

void FoodManager::Start() {
    if (EatColl) EatColl->SetActive(false);
    if (ParticlePotion) ParticlePotion->SetActive(false);
    CheckFood();
}

bool FoodManager::validIndex(int i, const char* caller) {
    // With no manager the nominal size stands in, so an index can pass while instance is null.
    // Callers that go on to use instance must test it themselves, as FoodTile::SetImg does.
    int size = instance ? static_cast<int>(instance->FoodList.size()) : kFoodCount;
    if (i >= 0 && i < kFoodCount && i < size) return true;
    log::error(caller, ": food ", i, " is not in the catalogue (0-", kFoodCount - 1, "); nothing changed");
    return false;
}

FoodList* FoodManager::strip() const { return StripCase ? StripCase->GetComponent<::FoodList>() : nullptr; }

int FoodManager::storedCount(int i) const {
    if (i < 0 || i >= static_cast<int>(FoodList.size())) return 0;
    // A value of another type (a float, a text) reads as the default; a negative one as 0.
    return stored::GetInt(FoodList[i].key(), 0, 0);
}

void FoodManager::storeCount(int i, int count) {
    // The index is not checked here: AddFoodDirect, BuyItem and EatObject have each passed it
    // through validIndex first.
    PlayerPrefs::SetInt(FoodList[i].key(), count);
    PlayerPrefs::Save();
}

// --- the strip --------------------------------------------------------------------------------

void FoodManager::CheckFood() {
    // The loop below only adds tiles, so the strip has to be emptied first.
    RemoveCheck();
    const bool tutorial = ArrangManager::ISTUTORIAL;
    for (int i = 0; i < static_cast<int>(FoodList.size()) && i < kFoodCount; ++i) {
        if (tutorial) {
            FoodList[i].count = i == 0 ? 1 : 0;  // shown, never stored
        } else {
            FoodList[i].count = storedCount(i);
        }
        // A food with none left gets no tile.
        if (FoodList[i].count > 0) ShowItem(i);
    }
    // A rebuild replaces the checks an earlier one left pending (the pantry's start and the
    // kitchen's entry can fall in one frame): each would pad the strip with its own plates.
    CancelInvoke("CheckPlateOnStart");
    // This also drops an order check left by FoodTile::EatIt, which uses the same name on this
    // component.
    CancelInvoke("CheckOrderfood");
    // Padding comes before ordering, so that the order check sees the new plates too.
    Invoke("CheckPlateOnStart", 0.02f);
    Invoke("CheckOrderfood", 0.03f);
}

// Makes one tile from the in-memory count, which must therefore be loaded first. It does not look
// for a tile of the same food, so two calls make two tiles.
void FoodManager::ShowItem(int i) {
    if (!validIndex(i, "FoodManager.ShowItem")) return;
    if (!StripCase || !template_) {
        log::error("FoodManager.ShowItem: no strip or tile template in the scene");
        return;
    }
    GameObject* tile = engine().Instantiate(template_, StripCase);
    if (!tile) return;
    tile->name = FoodList[i].name;
    foodimg = tile;
    FoodScript = tile->GetComponent<FoodTile>();
    if (FoodScript) {
        FoodScript->numberinlist = i;
        FoodScript->SetCount(FoodList[i].count);
        FoodScript->SetImg(i);
    }
    if (auto* s = strip()) s->layoutSlots();
}

void FoodManager::AddPlate() {
    if (!StripCase || !PlateTemplate) {
        log::error("FoodManager.AddPlate: no strip or plate template in the scene");
        return;
    }
    plate = engine().Instantiate(PlateTemplate, StripCase);
    if (auto* s = strip()) s->layoutSlots();
}

void FoodManager::CheckPlate() {
    if (auto* s = strip()) s->CheckPlateToAdd();
}
void FoodManager::CheckPlateOnStart() {
    if (auto* s = strip()) s->CheckPlateOnstart();
}
void FoodManager::CheckOrderfood() {
    if (auto* s = strip()) s->CheckOrderFood();
}
void FoodManager::RemoveCheck() {
    if (auto* s = strip()) s->RemoveAll();
    // The last tile and plate made go with the strip; the fields must not outlive them.
    foodimg = nullptr;
    plate = nullptr;
    FoodScript = nullptr;
}

void FoodManager::forgetTile(FoodTile* tile) {
    if (FoodScript == tile) FoodScript = nullptr;
    if (tile && foodimg == tile->gameObject()) foodimg = nullptr;
}

// --- counts -----------------------------------------------------------------------------------

void FoodManager::AddFoodDirect(int i) {
    if (AddFoodUnsaved(i)) PlayerPrefs::Save();
}

bool FoodManager::AddFoodUnsaved(int i) {
    if (!validIndex(i, "FoodManager.AddFoodDirect")) return false;
    FoodList[i].count = saturatingAdd(storedCount(i), 1);
    // Not flushed: a reward of several foods and its coins is one commit, made by the caller.
    PlayerPrefs::SetInt(FoodList[i].key(), FoodList[i].count);
    return true;
}

void FoodManager::BuyItem(int i) {
    if (!validIndex(i, "FoodManager.BuyItem")) return;
    // The price and the count in one commit: a kill never keeps one without the other.
    auto purchase = PlayerPrefs::Batch();
    FoodList[i].count = storedCount(i);
    FoodList[i].Buythis();
    // Stored whatever the purchase did: a bad stored value is mended here too.
    storeCount(i, FoodList[i].count);
}

void FoodManager::EatObject(int i) {
    if (!validIndex(i, "FoodManager.EatObject")) return;
    // In the tutorial the strip's one food is not in the store; eating it stores 0.
    int n = ArrangManager::ISTUTORIAL ? FoodList[i].count : storedCount(i);
    // Stops at 0, so eating a food that has run out cannot store a negative count.
    FoodList[i].count = n > 0 ? n - 1 : 0;
    storeCount(i, FoodList[i].count);
}

// --- the free food ----------------------------------------------------------------------------

void FoodManager::ShowVideoFood() {
    if (ArrangManager::CheckPanels()) return;
    // No food is granted in this method, whichever branch runs.
    if (Ads::IHaveWW) {
        Ads::ShowVideo("foodrandom");
    } else if (ArrangManager::instance && ArrangManager::instance->NoVideoPanel) {
        ArrangManager::instance->NoVideoPanel->SetActive(true);
    }
}

void FoodManager::testrandomfood() {
    Random& rnd = engine().random();
    // Picks one of two ordinary groups with the low price factors 1 to 4. Potions are out of
    // reach, since the draw ends at 53 at the latest.
    int first = rnd.range(0, 10) < 5 ? 27 : 45;
    AddFoodDirect(rnd.range(first, first + 8));
    CheckFood();
}

// --- authoring --------------------------------------------------------------------------------

void FoodManager::SetNamesOfFood() {
    // The name is part of the store key, so renaming also changes which stored count is read. Food
    // 3 becomes "food3", kept under "Foodfood3".
    for (size_t i = 0; i < FoodList.size(); ++i) FoodList[i].name = "food" + std::to_string(i);
}

void FoodManager::SetPricesEditor() {
    Random& rnd = engine().random();
    // Only the prices in memory change. Supermarket labels are text made earlier and need
    // GetPrices again.
    for (const PriceGroup& g : kPriceGroups)
        for (int i = g.first; i <= g.last && i < static_cast<int>(FoodList.size()); ++i)
            FoodList[i].price = 5 * rnd.range(g.minFactor, g.maxFactor + 1);
}

// --- the mouth target and the potion effect ---------------------------------------------------

void FoodManager::showEatColl(bool show) {
    // The target is placed once, when shown, and does not follow the mouth afterwards.
    if (!EatColl) return;
    if (show) {
        // Over the mouth of whichever form the pet has now, as the camera shows it.
        CharacterManager* pet = CharacterManager::instance;
        Camera* cam = Camera::main();
        if (pet && cam && !pet->Models.empty()) {
            // Model 1 is used only for the big form and only when the list has it; otherwise model
            // 0. If the model or its mouth is not found, the target is shown where it last stood.
            GameObject* model = pet->Models[CharacterManager::BigChar && pet->Models.size() > 1 ? 1 : 0];
            if (GameObject* mouth = model ? model->Find("Body/Head/Mouth") : nullptr)
                EatColl->setWorldPosition(cam->worldToCanvas(mouth->worldPosition()));
        }
    }
    EatColl->SetActive(show);
}

void FoodManager::showPotionEffect() {
    if (!ParticlePotion) return;
    ParticlePotion->SetActive(true);
    // A second potion restarts the wait. With potions at 0 and 1 s the effect ends at 2.5 s, where
    // the first sequence would have cut it at 1.5 s.
    StopSequence(potion_);
    // The manager is passed as a parameter because a coroutine copies its parameters into its
    // frame. A capture would live in the temporary lambda, which is gone before the wait ends.
    potion_ = StartSequence([](FoodManager* self) -> Sequence {
        co_await WaitForSeconds(kPotionEffectSeconds);
        if (self->ParticlePotion) self->ParticlePotion->SetActive(false);
    }(this));
}

void FoodManager::Register(ClassBuilder<FoodManager>& b) {
    b.field("FoodList", &FoodManager::FoodList);
    // "template" is a C++ keyword, hence the underscore on the member alone.
    b.field("template", &FoodManager::template_);
    b.field("PlateTemplate", &FoodManager::PlateTemplate);
    b.field("StripCase", &FoodManager::StripCase);
    b.field("EatColl", &FoodManager::EatColl);
    b.field("ParticlePotion", &FoodManager::ParticlePotion);
    b.field("foodimg", &FoodManager::foodimg);
    b.field("plate", &FoodManager::plate);
    b.field("FoodScript", &FoodManager::FoodScript);
    b.op("CheckFood", &FoodManager::CheckFood);
    b.op("AddFoodDirect", &FoodManager::AddFoodDirect);
    b.op("BuyItem", &FoodManager::BuyItem);
    b.op("EatObject", &FoodManager::EatObject);
    b.op("ShowItem", &FoodManager::ShowItem);
    b.op("AddPlate", &FoodManager::AddPlate);
    b.op("CheckPlate", &FoodManager::CheckPlate);
    b.op("CheckPlateOnStart", &FoodManager::CheckPlateOnStart);
    b.op("CheckOrderfood", &FoodManager::CheckOrderfood);
    b.op("RemoveCheck", &FoodManager::RemoveCheck);
    b.op("ShowVideoFood", &FoodManager::ShowVideoFood);
    b.op("testrandomfood", &FoodManager::testrandomfood);
    b.op("SetNamesOfFood", &FoodManager::SetNamesOfFood);
    b.op("SetPricesEditor", &FoodManager::SetPricesEditor);
    b.op("StoredCount", &FoodManager::StoredCount);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(FoodManager)
