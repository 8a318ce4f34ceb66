#pragma once
// Keeps the pet of an arcade game in one mood: the pet's animations end in "CheckIddleState",
// where the house would choose a mood from the meters; here the game's pet goes back to `mood`.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class ArcadePetMood : public engine::Component {
public:
    static constexpr const char* kBetween = "CheckIddleState";

    std::string mood = "NormalIddle";

    void Start() override;
    void Update() override;
    static void Register(engine::ClassBuilder<ArcadePetMood>& b);
};
