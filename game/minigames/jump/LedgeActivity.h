#pragma once
// One ledge of the jump tower: its enemies (tag "Finish") and its score sensor (tag "Respawn"),
// found among its children when the scene names none. Once the pet has touched it, it checks
// every 2 s whether it lies more than 24 units below the camera and then takes itself away.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Collider2D;
}

class LedgeActivity : public engine::Component {
public:
    static constexpr float kCheckSeconds = 2;
    static constexpr float kGoneBelow = 24;  // units below the camera

    std::vector<engine::Collider2D*> Enemyies;
    engine::Collider2D* Get = nullptr;

    void Awake() override;
    // The pet touched it: start the clean-up checks (once).
    void StartCheck();
    // A continue must not die on this ledge again: its enemies and its sensor go.
    void DisableAll();
    static void Register(engine::ClassBuilder<LedgeActivity>& b);

private:
    engine::Sequence checkBelow();
    bool checking_ = false;
};
