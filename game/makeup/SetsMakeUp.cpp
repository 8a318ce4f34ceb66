#include "game/makeup/SetsMakeUp.h"

#include <nlohmann/json.hpp>

#include "engine/ui/Image.h"
#include "game/makeup/DragMakeUp.h"

using namespace engine;

bool FieldCodec<SetsMakeUp>::read(const nlohmann::json& j, SetsMakeUp& out, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.error = "expected a make-up class { CurrectClass, List, Colors, brushes, prices }";
        return false;
    }
    SetsMakeUp s;
    std::string base = ctx.jsonPath;
    for (auto& [k, v] : j.items()) {
        ctx.jsonPath = base + "." + k;
        bool ok = true;
        if (k == "CurrectClass") ok = FieldCodec<GameObject*>::read(v, s.CurrectClass, ctx);
        else if (k == "List") ok = FieldCodec<std::vector<GameObject*>>::read(v, s.List, ctx);
        else if (k == "Colors") ok = FieldCodec<std::vector<Image*>>::read(v, s.Colors, ctx);
        else if (k == "NewColors") ok = FieldCodec<std::vector<Color>>::read(v, s.NewColors, ctx);
        else if (k == "brushes") ok = FieldCodec<std::vector<DragMakeUp*>>::read(v, s.brushes, ctx);
        else if (k == "prices") ok = FieldCodec<std::vector<int>>::read(v, s.prices, ctx);
        else if (k != "//") {
            // A property named "//" skips this branch and serves as a note; any other unknown name
            // fails the whole read.
            ctx.error = "unknown make-up class property \"" + k + "\"";
            ok = false;
        }
        if (!ok) return false;
    }
    // Restored only on success: after a failure the path still names the property that failed.
    ctx.jsonPath = base;
    out = std::move(s);
    return true;
}
