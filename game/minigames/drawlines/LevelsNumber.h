#pragma once
// One level as the chooser and the board see it: its padlock, whether it is playable, its dot
// layout, its number and its seconds.
#include "engine/scene/FieldCodec.h"

namespace engine {
class GameObject;
}

struct LevelsNumber {
    engine::GameObject* LockedImage = nullptr;  // the padlock on its chooser button
    int Unlocked = 0;
    engine::GameObject* LevelObject = nullptr;  // the dot layout (the grid's dots while it plays)
    int LevelNumber = 0;
    int Timer = 30;
};

template <> struct engine::FieldCodec<LevelsNumber> {
    static const char* typeName() { return "level"; }
    static bool read(const nlohmann::json& j, LevelsNumber& out, FieldContext& ctx) {
        if (!j.is_object()) {
            ctx.error = "expected a level { LevelNumber, Timer, Unlocked }";
            return false;
        }
        out.LevelNumber = j.value("LevelNumber", 0);
        out.Timer = j.value("Timer", 30);
        out.Unlocked = j.value("Unlocked", 0);
        return true;
    }
    static Value toValue(const LevelsNumber& l) { return Value(l.Unlocked); }
};
