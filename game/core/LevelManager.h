#pragma once
// Experience and levels. Care grants experience through AdXp; at 100 a level-up is due and
// starts once the pet is awake in the living room with no panel open and the toilet meter at
// 20 or more. The HUD shows the level and a bar of the experience gathered.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class LevelManager : public engine::Component {
public:
    static inline LevelManager* instance = nullptr;
    static inline int LevelCurrect = 1;  // the level shown
    static inline float xp = 0;          // toward the next level; due at 100, not clamped
    static inline bool canDelay = false;

    engine::Text* LevelText = nullptr;
    engine::Image* LevelDisplay = nullptr;  // fill = xp / 100
    engine::GameObject* BirthDayRoom = nullptr;    // the birthday set inside the house
    engine::GameObject* LevelPanel = nullptr;      // the reward-card panel
    engine::GameObject* LevelUpPanel = nullptr;    // the level-up banner
    engine::GameObject* LivingRoullete = nullptr;  // the living-room prize wheel
    engine::GameObject* CardLiving = nullptr;      // the living-room card
    bool addit = false;                     // xp changed; the bar animates
    int LevelToGrow = 5;                    // the level at which the pet grows up
    int giftCards = 0;

    void AdXp(float value);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<LevelManager>& b);
};
