#pragma once
// The slot-order part of every tile and plate on the pantry strip: told to check, it reads its
// position among the strip's slots a moment later and shows itself in the first three ("PlateScale")
// or shrinks away beyond them ("PlateZero").
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AnimatorComponent;
}

class CheckOrderFood : public engine::Component {
public:
    static constexpr int kVisibleSlots = 3;
    int IndexIncase = 0;                        // the slot's position on the strip, 0 = first
    engine::AnimatorComponent* anim = nullptr;  // the slot's animator

    void CheckOrder();
    // Reads the position now and plays the state it calls for.
    void ReadPosition();

    static void Register(engine::ClassBuilder<CheckOrderFood>& b);
};
