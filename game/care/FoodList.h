#pragma once
// The pantry strip's own behaviour (on the strip container): padding with empty plates, the
// arrows, the order of the slots and scrolling them by one.
//
// Slots are the children that carry CheckOrderFood (tiles and plates); the permanent video
// plate ("watchvideoplate") stands before them, outside the order, so a slot's position counts
// slots only. The first three positions show; the others shrink away. Slots are laid out left
// to right by position from `firstSlot`, `slotSpacing` apart (canvas pixels).
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class CheckOrderFood;

class FoodList : public engine::Component {
public:
    static inline engine::GameObject* MaskHide = nullptr;  // the clipping mask; on only just after a scroll

    int listofobjects = 0;                     // food tiles at the last plate check
    std::vector<::CheckOrderFood*> orderlist;  // the slots at the last order check, in display order
    engine::GameObject* Arrows = nullptr;      // the left and right arrows
    engine::GameObject* Particle = nullptr;    // switched off for a moment on every scroll
    engine::GameObject* Mask = nullptr;        // the scene's clipping mask (published as MaskHide)
    engine::Vec2 firstSlot{0, 0};              // local position of slot 0, canvas pixels
    float slotSpacing = 210;                   // canvas pixels between slots

    void CheckOrderFood();
    void RemoveAll();
    void CheckPlateToAdd();
    void CheckPlateOnstart();
    void MoveRight();
    void MoveLeft();

    // The live slots in display order, and the live food tiles.
    void slots(std::vector<::CheckOrderFood*>& out) const;
    int tileCount() const;
    // The slot's position among the live slots (-1 when it is not one).
    int positionOf(const ::CheckOrderFood* slot) const;
    // Places every slot at its position.
    void layoutSlots();
    // A slot is leaving: orderlist lets go of it at once (it is read until the next order check).
    void forget(const ::CheckOrderFood* slot);

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<FoodList>& b);

private:
    void setPosition(::CheckOrderFood* slot, int position);
    // The slots of orderlist (with their place in it) that are still on the strip.
    std::vector<std::pair<int, ::CheckOrderFood*>> liveOrder() const;
    void scrollEffects();
    void maskPulse();
    engine::SequenceHandle particle_ = 0, mask_ = 0;
};
