#pragma once
// A hazard box: the water under the path, or an obstacle on it. The pet entering it in a live
// run ends the run; still on the path's height, it was knocked out by an obstacle and shows it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
}

class SnakeMove;

class KillChar : public engine::Component {
public:
    static constexpr float kOnPathAbove = 2;  // the pet's height above this: an obstacle hit
    static constexpr int kHitSound = 3;

    std::vector<engine::AudioSource*> NewSoundSource;  // the first is muted when sound is off
    engine::Vec3 size{4, 4, 4};                        // the box's extent, world units
    bool petInside = false;

    void PetEntered(SnakeMove* pet);
    bool contains(engine::Vec3 p) const;

    static const std::vector<KillChar*>& live();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    static void Register(engine::ClassBuilder<KillChar>& b);
};
