#pragma once
// One segment of a prize wheel: what the wheel pays when it stops with this segment under its
// pointer. The segment's own turn about z (its transform's rotation, degrees, as the wheel's
// children are laid out) says where on the wheel it sits; DragBall reads it to know which
// segment the pointer is over.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class Roulette : public engine::Component {
public:
    // 0–4 a catalogue room (0 living room, 1 kitchen, 2 toilet room, 3 bedroom, 4 wardrobe),
    // 5 coins, 6 a food; any other value pays nothing.
    int Room = 5;
    int Class = 0;  // for rooms 0–4: the category's position in that room's catalogue
    int value = 0;  // coins for room 5, the food number (0–57) for room 6

    static void Register(engine::ClassBuilder<Roulette>& b);
};
