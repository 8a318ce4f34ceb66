/*
 * Keeps the tiles and plates of the pantry strip in order. The true order is that of the child
 * objects: positions are counted from it, setPosition changes it, and layoutSlots turns it into
 * coordinates. orderlist is only a snapshot, taken by CheckOrderFood, so MoveRight and MoveLeft
 * work on those of its slots that still exist and take a new one when done. Children waiting to be
 * destroyed are skipped when slots are counted.
 */
#include "game/care/FoodList.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/care/CheckOrderFood.h"
#include "game/care/FoodManager.h"
#include "game/care/FoodTile.h"
#include "game/home/ArrangManager.h"

using namespace engine;

namespace {
constexpr const char* kVideoPlate = "watchvideoplate";
constexpr float kScrollEffectSeconds = 0.2f;
constexpr int kMinimumSlots = 3;  // tiles and plates together
}  // namespace

void FoodList::Awake() {
    if (Mask) MaskHide = Mask;
    if (MaskHide) MaskHide->SetActive(false);
}

void FoodList::OnDestroy() {
    // MaskHide is shared, so a strip clears it only while it still points to its own mask; another
    // strip may have put its mask there since.
    if (MaskHide == Mask) MaskHide = nullptr;
}

// The leading :: is needed because FoodList has a method called CheckOrderFood, which hides the
// class of that name.
void FoodList::slots(std::vector<::CheckOrderFood*>& out) const {
    out.clear();
    for (auto& child : gameObject()->children()) {
        if (child->pendingDestroy()) continue;
        if (auto* s = child->GetComponent<::CheckOrderFood>()) out.push_back(s);
    }
}

int FoodList::tileCount() const {
    int n = 0;
    for (auto& child : gameObject()->children())
        if (!child->pendingDestroy() && child->GetComponent<FoodTile>()) ++n;
    return n;
}

// Walks the children with the same tests as slots(), so both number the slots alike. A slot that
// is not on the strip, or is about to go, gives -1, which CheckOrderFood treats as out of sight.
int FoodList::positionOf(const ::CheckOrderFood* slot) const {
    int k = 0;
    for (auto& child : gameObject()->children()) {
        if (child->pendingDestroy()) continue;
        auto* s = child->GetComponent<::CheckOrderFood>();
        if (!s) continue;
        if (s == slot) return k;
        ++k;
    }
    return -1;
}

void FoodList::layoutSlots() {
    int k = 0;
    for (auto& child : gameObject()->children()) {
        if (child->pendingDestroy() || !child->GetComponent<::CheckOrderFood>()) continue;
        // Gaps left by skipped children are closed, since k counts slots only: the third slot
        // stands two spacings from the first.
        child->transform.position.x = firstSlot.x + slotSpacing * static_cast<float>(k);
        child->transform.position.y = firstSlot.y;
        ++k;
    }
}

void FoodList::setPosition(::CheckOrderFood* slot, int position) {
    std::vector<::CheckOrderFood*> list;
    slots(list);
    auto it = std::find(list.begin(), list.end(), slot);
    if (it == list.end()) return;
    list.erase(it);
    // The position counts in the list without the slot: in A B C D, moving A to 2 gives B C A D. A
    // value equal to the shortened size is allowed and means the end.
    position = std::clamp(position, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + position, slot);
    // Moving each slot to the end in the new order keeps everything else (the video plate, the
    // ones about to go) in front of them.
    for (auto* s : list) s->gameObject()->SetSiblingIndex(gameObject()->childCount() - 1);
}

// Drops the slot from the snapshot only; the child order is not touched.
void FoodList::forget(const ::CheckOrderFood* slot) { std::erase(orderlist, slot); }

void FoodList::RemoveAll() {
    const bool tutorial = ArrangManager::ISTUTORIAL;
    // Emptied first, so the snapshot keeps no pointers to slots that are about to be destroyed.
    orderlist.clear();
    for (auto& child : gameObject()->children()) {
        // The video plate stays for good, except in the tutorial (it returns with the next load).
        if (child->name == kVideoPlate && !tutorial) continue;
        engine::Destroy(child.get());
    }
}

void FoodList::CheckPlateOnstart() {
    // Counted once, before plates are added: one tile asks for two plates, and three or more ask
    // for none.
    int n = tileCount();
    listofobjects = n;
    for (int k = n; k < kMinimumSlots; ++k)
        if (FoodManager::instance) FoodManager::instance->AddPlate();
    // Up to three tiles fit in the visible slots, so the arrows show from the fourth on.
    if (Arrows) Arrows->SetActive(n > kMinimumSlots);
}

void FoodList::CheckPlateToAdd() {
    int n = tileCount();
    listofobjects = n;
    // Adds one plate at most, which suits a strip that has just lost one tile: going from 3 to 2
    // leaves one place to fill.
    if (n < kMinimumSlots && FoodManager::instance) FoodManager::instance->AddPlate();
    if (Arrows) Arrows->SetActive(n > kMinimumSlots);
}

void FoodList::CheckOrderFood() {
    slots(orderlist);
    // Slots in view read their position 0.02 s later, so the tutorial's move below is already part
    // of what they read.
    for (auto* s : orderlist) s->CheckOrder();
    // The tutorial's one food stands in the middle, between two plates.
    if (ArrangManager::ISTUTORIAL && orderlist.size() > 1) setPosition(orderlist[1], 0);
    layoutSlots();
}

void FoodList::scrollEffects() {
    if (Particle) {
        Particle->SetActive(false);
        // Another press within 0.2 s cancels the pending switch-on, and the wait starts over.
        StopSequence(particle_);
        particle_ = StartSequence([](FoodList* self) -> Sequence {
            co_await WaitForSeconds(kScrollEffectSeconds);
            if (self->Particle) self->Particle->SetActive(true);
        }(this));
    }
}

// The mask clips the slots while they change places, and lets go a moment later.
void FoodList::maskPulse() {
    StopSequence(mask_);
    mask_ = StartSequence([](FoodList*) -> Sequence {
        // MaskHide is static and can change or be cleared during the wait, so it is tested again
        // before it is switched off.
        if (MaskHide) MaskHide->SetActive(true);
        co_await WaitForSeconds(kScrollEffectSeconds);
        if (MaskHide) MaskHide->SetActive(false);
    }(this));
}

std::vector<std::pair<int, ::CheckOrderFood*>> FoodList::liveOrder() const {
    // orderlist was taken at the last order check; a slot eaten away since is skipped.
    std::vector<::CheckOrderFood*> live;
    slots(live);
    std::vector<std::pair<int, ::CheckOrderFood*>> out;
    // listofobjects counts tiles only, while orderlist holds plates too and may have shrunk
    // through forget, so the smaller number is the limit.
    const int n = std::min<int>(listofobjects, static_cast<int>(orderlist.size()));
    // The search compares pointers without following them, so an entry whose slot is gone does no
    // harm. Each pair keeps its place in the snapshot even when an earlier entry is skipped.
    for (int k = 0; k < n; ++k)
        if (std::find(live.begin(), live.end(), orderlist[k]) != live.end()) out.emplace_back(k, orderlist[k]);
    return out;
}

void FoodList::MoveRight() {
    scrollEffects();
    for (const auto& [place, s] : liveOrder()) {
        // Moving the last tile to the front shifts the others by one: with five tiles, A B C D E
        // becomes E A B C D. The loop must stop there, because another tile now holds the last
        // place and would be moved too.
        if (positionOf(s) == listofobjects - 1) {
            setPosition(s, 0);
            break;
        }
    }
    // Must follow the move: it takes the new snapshot, has the slots read their places again and
    // lays them out.
    CheckOrderFood();
    maskPulse();
}

void FoodList::MoveLeft() {
    scrollEffects();
    // The first goes to the last tile's place and the others one place down. With A B C D, moving
    // A to 3 already gives B C D A, and the moves after it leave that order as it is.
    for (const auto& [k, s] : liveOrder()) setPosition(s, k == 0 ? listofobjects - 1 : k - 1);
    CheckOrderFood();
    maskPulse();
}

void FoodList::Register(ClassBuilder<FoodList>& b) {
    b.field("listofobjects", &FoodList::listofobjects);
    b.field("orderlist", &FoodList::orderlist);
    b.field("Arrows", &FoodList::Arrows);
    b.field("Particle", &FoodList::Particle);
    b.field("Mask", &FoodList::Mask);
    b.field("firstSlot", &FoodList::firstSlot);
    b.field("slotSpacing", &FoodList::slotSpacing);
    b.staticField("MaskHide", &FoodList::MaskHide);
    b.op("CheckOrderFood", &FoodList::CheckOrderFood);
    b.op("RemoveAll", &FoodList::RemoveAll);
    b.op("CheckPlateToAdd", &FoodList::CheckPlateToAdd);
    b.op("CheckPlateOnstart", &FoodList::CheckPlateOnstart);
    b.op("MoveRight", &FoodList::MoveRight);
    b.op("MoveLeft", &FoodList::MoveLeft);
    b.reset([] { MaskHide = nullptr; });
}

ZUZU_REGISTER_COMPONENT(FoodList)
