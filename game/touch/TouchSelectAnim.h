#pragma once
// A zone that plays one configured pet animation when tapped (set in the scene: the state, its
// layer and cross-fade). Ignored after a fall, and while a modal panel is open unless "Main"
// is the only scene loaded.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class TouchSelectAnim : public engine::Component {
public:
    std::string AnimName;  // the pet state to play
    int layer = 0;         // its animator layer
    float crossfade = 0;   // normalised cross-fade, 0..1

    void OnTouchUpAsButton(const engine::Touch&) override;
    static void Register(engine::ClassBuilder<TouchSelectAnim>& b);
};
