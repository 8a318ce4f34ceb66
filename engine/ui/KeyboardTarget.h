#pragma once
// Marks an object that a tap uses, but that is no button (a door in the house's picture, the
// lamp, the bed), as a stop of the keyboard's focus: Tab reaches it in reading order with the
// interface's controls, and Enter or Space taps the centre of its touch area, exactly as a
// pointer's tap there would.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {

class KeyboardTarget : public Component {
public:
    // Where a tap on it goes, in canvas pixels: the touch area of the first component on the
    // object that takes touches (else of the first that has an area). False when it has none.
    bool area(Rect& out) const;
    static void Register(ClassBuilder<KeyboardTarget>&) {}
};

}  // namespace engine
