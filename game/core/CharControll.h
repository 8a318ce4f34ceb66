#pragma once
// Publishes the pet's body meshes, whose materials other parts of the game tint and fade
// (dirt, frost, fur colour, make-up).
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class SpriteRenderer;
}

class CharControll : public engine::Component {
public:
    static inline CharControll* instance = nullptr;
    std::vector<engine::SpriteRenderer*> MeshForCloth;  // the body meshes, at least two

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<CharControll>& b);
};
