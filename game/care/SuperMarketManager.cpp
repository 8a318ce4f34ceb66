#include "game/care/SuperMarketManager.h"

#include <cmath>
#include <string>

#include "engine/components/AnimatorComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/care/FoodManager.h"
#include "game/services/CoinManager.h"
#include "game/services/GameSounds.h"

using namespace engine;

namespace {
constexpr UiSound kPageTurnSound = UiSound::Click;
constexpr UiSound kBagSound = UiSound::Bag;
constexpr float kFlightSeconds = 0.8f;  // the item reaches the bag
constexpr float kFirstPageDelay = 0.1f;
constexpr float kBagBounceSeconds = 0.25f;
}  // namespace

void SuperMarketManager::Awake() {
    if (!instance) instance = this;
    // A pointer set by the scene is kept. If the manager is not awake yet, OnEnable and GetPrices
    // look for it again.
    if (!food) food = FoodManager::instance;
    GetPrices();
}

void SuperMarketManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Opening: the first page, a moment after the panel shows.
void SuperMarketManager::OnEnable() {
    if (!food) food = FoodManager::instance;
    hidePages();
    i = 0;
    // Shows the shelf and sets classCount at once. The bag parts it also switches on are hidden
    // again just below, until the delayed turn brings them back.
    Turn(0);
    if (xfromcase) xfromcase->SetActive(false);
    if (Bag) Bag->SetActive(false);
    if (BagUp) BagUp->SetActive(false);
    // Hidden by scale rather than switched off, so the container itself stays active.
    if (InstantiateObjects) InstantiateObjects->transform.scale = {0, 0, 1};
    StartSequence([](SuperMarketManager* self) -> Sequence {
        co_await WaitForSeconds(kFirstPageDelay);
        // Reads the page after the wait, so a turn made in the meantime is not undone.
        self->Turn(self->i);
    }(this));
}

void SuperMarketManager::OnDisable() { DestroyFromBag(); }

void SuperMarketManager::hidePages() {
    for (GameObject* p : ClassFood)
        if (p) p->SetActive(false);
}

void SuperMarketManager::showPageParts(bool show) {
    if (xfromcase) xfromcase->SetActive(show);
    if (Bag) Bag->SetActive(show);
    if (BagUp) BagUp->SetActive(show);
    if (InstantiateObjects) InstantiateObjects->transform.scale = show ? Vec3{1, 1, 1} : Vec3{0, 0, 1};
}

void SuperMarketManager::Turn(int page) {
    if (page < 0 || page >= pageCount()) {
        log::error("SuperMarketManager.Turn: page ", page, " is not one of the ", pageCount(),
                   " pages; nothing changed");
        return;
    }
    gamesounds::click(kPageTurnSound);
    hidePages();
    if (ClassFood[page]) ClassFood[page]->SetActive(true);
    classCount = 9 * page;
    showPageParts(true);
    if (Bg) Bg->SetActive(false);
}

void SuperMarketManager::TurnNext() {
    if (pageCount() == 0) return;
    // Wraps round: with 7 pages, page 6 is followed by 0, and TurnPrevious goes from 0 to 6.
    i = i + 1 >= pageCount() ? 0 : i + 1;
    Turn(i);
}

void SuperMarketManager::TurnPrevious() {
    if (pageCount() == 0) return;
    i = i - 1 < 0 ? pageCount() - 1 : i - 1;
    Turn(i);
}

// Leaves the page number, classCount and the pictures in the bag as they are.
void SuperMarketManager::ExitFrom() {
    hidePages();
    showPageParts(false);
    gamesounds::click(kPageTurnSound);
    if (Bg) Bg->SetActive(true);
}

void SuperMarketManager::ClickOnFood(int index) {
    if (!FoodManager::validIndex(index, "SuperMarketManager.ClickOnFood") || !food) return;
    // 1. Short of coins: nothing flies (the purchase sends the player to the shop).
    if (CoinManager::coins < food->FoodList[index].price) return;
    // 2. A picture of the food, made in the bag's container.
    if (!InstantiateObjects || !ItemTemplate) return;
    item = engine().Instantiate(ItemTemplate, InstantiateObjects);
    if (!item) return;
    if (auto* img = item->GetComponentInChildren<Image>(true)) img->sprite = food->FoodList[index].SpiteOfFood;
    // 3. It lands in the bag.
    StartSequence([](SuperMarketManager* self) -> Sequence {
        co_await WaitForSeconds(kFlightSeconds);
        gamesounds::click(kBagSound);
        self->EnterBag();
    }(this));
    // 4. From its slot on the shelf, along the path of that slot.
    int slot;
    int stateNumber;
    if (classCount == FoodManager::kFirstPotion && index >= FoodManager::kFirstPotion) {
        slot = index - FoodManager::kFirstPotion;
        stateNumber = index - 45;
        if (slot < static_cast<int>(PositionPotion.size())) item->transform.position = PositionPotion[slot];
    } else {
        slot = index - classCount;
        stateNumber = slot;
        if (slot >= 0 && slot < static_cast<int>(PositionStart.size())) item->transform.position = PositionStart[slot];
    }
    if (auto* a = item->GetComponent<AnimatorComponent>()) {
        std::string state = std::to_string(stateNumber);
        if (a->HasState(state, 0)) a->Play(state, AnimatorComponent::kBaseLayer, 0);
        else log::error("SuperMarketManager.ClickOnFood: the flying item has no state \"", state, "\"");
    }
}

void SuperMarketManager::DestroyFromBag() {
    if (!InstantiateObjects) return;
    // Destroys wait for the end of the frame, so the list of children does not shrink under the
    // loop.
    for (auto& child : InstantiateObjects->children()) engine::Destroy(child.get());
    item = nullptr;
}

void SuperMarketManager::GetPrices() {
    if (!food) food = FoodManager::instance;
    if (!food) return;
    // Stops at the shorter list, so extra labels keep the text they have.
    for (size_t k = 0; k < Prices.size() && k < food->FoodList.size(); ++k)
        if (Prices[k]) Prices[k]->text = std::to_string(food->FoodList[k].price);
}

// The bag takes the item with a little bounce of its front.
void SuperMarketManager::EnterBag() {
    if (!BagUp) return;
    StartSequence([](SuperMarketManager* self) -> Sequence {
        for (float t = 0; t < kBagBounceSeconds; t += 1.f / 60) {
            // Half a sine wave: at the middle of the bounce the front is 1.08 wide and 0.92 high,
            // and width and height always add up to 2.
            float k = 1 + 0.08f * std::sin(t / kBagBounceSeconds * 3.14159265f);
            if (self->BagUp) self->BagUp->transform.scale = {k, 2 - k, 1};
            co_await WaitForSeconds(1.f / 60);
        }
        // The last step of the loop falls just short of the end of the wave, so the exact scale is
        // set here.
        if (self->BagUp) self->BagUp->transform.scale = {1, 1, 1};
    }(this));
}

void SuperMarketManager::Register(ClassBuilder<SuperMarketManager>& b) {
    b.field("ClassFood", &SuperMarketManager::ClassFood);
    b.field("i", &SuperMarketManager::i);
    b.field("classCount", &SuperMarketManager::classCount);
    b.field("Bg", &SuperMarketManager::Bg);
    b.field("xfromcase", &SuperMarketManager::xfromcase);
    b.field("Bag", &SuperMarketManager::Bag);
    b.field("BagUp", &SuperMarketManager::BagUp);
    b.field("InstantiateObjects", &SuperMarketManager::InstantiateObjects);
    b.field("ItemTemplate", &SuperMarketManager::ItemTemplate);
    b.field("PositionStart", &SuperMarketManager::PositionStart);
    b.field("PositionPotion", &SuperMarketManager::PositionPotion);
    b.field("Prices", &SuperMarketManager::Prices);
    b.field("food", &SuperMarketManager::food);
    b.field("item", &SuperMarketManager::item);
    b.op("Turn", &SuperMarketManager::Turn);
    b.op("TurnNext", &SuperMarketManager::TurnNext);
    b.op("TurnPrevious", &SuperMarketManager::TurnPrevious);
    b.op("ExitFrom", &SuperMarketManager::ExitFrom);
    b.op("ClickOnFood", &SuperMarketManager::ClickOnFood);
    b.op("DestroyFromBag", &SuperMarketManager::DestroyFromBag);
    b.op("GetPrices", &SuperMarketManager::GetPrices);
    b.op("EnterBag", &SuperMarketManager::EnterBag);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(SuperMarketManager)
