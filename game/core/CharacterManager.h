#pragma once
// The pet's controller. This first cut holds the sleep flag the clock reads, the food
// leftovers around the mouth and the dirt overlay's opacity; the animation states, placements
// and touch zones are added with the pet itself.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class CharacterManager : public engine::Component {
public:
    static inline CharacterManager* instance = nullptr;
    static inline bool Issleeping = false;  // loaded from "issleep" when created
    static inline bool IsFalled = false;
    static inline bool FREEZE = false;

    bool BigChar = false;
    std::vector<engine::GameObject*> foodleftovers;  // crumbs around the mouth
    float dirtAlpha = 0;                             // 0–1, opacity of the dirt overlay

    void FoodLeftED(bool show);
    bool FoodLeftCheck();
    void SetDirtAlpha(float alpha) { dirtAlpha = alpha; }

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<CharacterManager>& b);
};
