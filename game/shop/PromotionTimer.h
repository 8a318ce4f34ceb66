#pragma once
// The countdown beside the house's promotion button: one hour, counted only while the stored
// "CanEnablePromo" is 1 (nothing in the game sets it, so by default the label stays hidden).
// When the hour is up the house offers a new promotion cycle and the count starts again.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Text;
}

class PromotionTimer : public engine::Component {
public:
    engine::Text* TimerText = nullptr;  // "59:59" (may be null)
    float seconds = 3600;               // left of the hour

    void Start() override;
    void Update() override;
    static void Register(engine::ClassBuilder<PromotionTimer>& b);

private:
    bool counting_ = false;
    int shown_ = -1;  // the whole seconds last written to the label
};
