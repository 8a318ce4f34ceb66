#include "game/minigames/kolca/Kamera.h"

using namespace engine;

// The engine's screen is portrait already and its camera keeps the canvas's 9:16, so the
// numbers are the road's own and need no setting per frame.
void Kamera::Register(ClassBuilder<Kamera>& b) {
    b.field("width", &Kamera::width);
    b.field("height", &Kamera::height);
    b.op("aspect", &Kamera::aspect);
}

ZUZU_REGISTER_COMPONENT(Kamera)
