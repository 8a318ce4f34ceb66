#pragma once
// Experience the player earns: the meters, a meal, the tutorial's steps and the rooms raise it,
// and the levels, which stand above all of them, subscribe (LevelManager, while it is the
// level manager). With no level manager loaded, experience earned goes nowhere, as before.
#include "engine/core/Event.h"
#include "engine/core/Statics.h"

struct Experience {
    static inline engine::Event<float> Earned;  // experience points; may be 0 (a refresh)
    static void Earn(float xp) { Earned.Invoke(xp); }
    // The level at which the pet grows up (LevelManager::LevelToGrow), handed in while a level
    // manager is the instance; null without one.
    static inline const int* levelToGrow = nullptr;
    static void setLevelToGrow(const int* level) { levelToGrow = level; }
};
