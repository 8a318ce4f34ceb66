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
    // Out of line, so the headers that name a level need not parse the JSON library.
    static bool read(const nlohmann::json& j, LevelsNumber& out, FieldContext& ctx);
    static Value toValue(const LevelsNumber& l) { return Value(l.Unlocked); }
};
