#pragma once
// The play room's door to the music room: a tap released on it asks the room to let the pet
// through to "SoundRoom".
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class GoToSound : public engine::Component {
public:
    void OnTouchUpAsButton(const engine::Touch&) override;
    bool handlesTouches() const override { return true; }
    void Click();
    static void Register(engine::ClassBuilder<GoToSound>& b);
};
