#pragma once
// A gift balloon of the living room, toilet room or bedroom: while a rewarded video is ready
// it floats in its room and, tapped, asks for the video "Gift", whose reward opens the living
// room's prize wheel. A tap does nothing while a panel of the house is open, nor in the toilet
// room while the pet sits on the toilet; with no video ready the house says so.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class Gift : public engine::Component {
public:
    int room = 0;  // 0 living room, 2 toilet room, 3 bedroom; any other room's balloon does nothing

    void balloonPopSnd();

    void OnTouchUpAsButton(const engine::Touch& t) override;
    static void Register(engine::ClassBuilder<Gift>& b);
};
