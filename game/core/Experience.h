#pragma once
// Experience the player earns: the meters, a meal, the tutorial's steps and the rooms raise it,
// and the levels, which stand above all of them, subscribe (LevelManager, while it is the
// level manager). With no level manager loaded, experience earned goes nowhere, as before.
#include "engine/core/Event.h"
#include "engine/core/Statics.h"

struct Experience {
    static inline engine::Event<float> Earned;  // experience points; may be 0 (a refresh)
    static void Earn(float xp) { Earned.Invoke(xp); }
};
