#include "game/minigames/drawlines/LevelsNumber.h"

#include <nlohmann/json.hpp>

bool engine::FieldCodec<LevelsNumber>::read(const nlohmann::json& j, LevelsNumber& out, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.error = "expected a level { LevelNumber, Timer, Unlocked }";
        return false;
    }
    out.LevelNumber = j.value("LevelNumber", 0);
    out.Timer = j.value("Timer", 30);
    out.Unlocked = j.value("Unlocked", 0);
    return true;
}
