#pragma once
// A prize ball out of the claw machine: the first tap opens it ("Ball") and the room shows what
// it held; later taps do nothing.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AnimatorComponent;
class Text;
}  // namespace engine

class BallClick : public engine::Component {
public:
    std::vector<engine::Text*> textx;  // the coins ball's amount
    engine::AnimatorComponent* anim = nullptr;
    bool click = false;  // opened

    void OnTouchUpAsButton(const engine::Touch&) override;
    bool handlesTouches() const override { return true; }
    void Open();
    static void Register(engine::ClassBuilder<BallClick>& b);
};
