#include "game/minigames/foodgame/Bag.h"

#include <nlohmann/json.hpp>

#include "engine/components/AnimatorComponent.h"

using namespace engine;

bool FieldCodec<Bag>::read(const nlohmann::json& j, Bag& out, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.error = "expected a bag { Bags, animPlay }";
        return false;
    }
    Bag b;
    std::string base = ctx.jsonPath;
    for (auto& [k, v] : j.items()) {
        ctx.jsonPath = base + "." + k;
        bool ok = true;
        if (k == "Bags") ok = FieldCodec<std::vector<GameObject*>>::read(v, b.Bags, ctx);
        else if (k == "animPlay") ok = FieldCodec<AnimatorComponent*>::read(v, b.animPlay, ctx);
        else if (k != "//") {
            ctx.error = "unknown bag property \"" + k + "\"";
            ok = false;
        }
        if (!ok) return false;
    }
    ctx.jsonPath = base;
    out = std::move(b);
    return true;
}
