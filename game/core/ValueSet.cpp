#include "game/core/ValueSet.h"

#include <nlohmann/json.hpp>

bool engine::FieldCodec<ValueSet>::read(const nlohmann::json& j, ValueSet& out, FieldContext& ctx) {
    if (!j.is_object()) {
        ctx.error = "expected { Name, PositionChar, RotationChar, ScaleChar }";
        return false;
    }
    ValueSet v;
    for (auto& [k, value] : j.items()) {
        bool ok = true;
        if (k == "Name") ok = engine::FieldCodec<std::string>::read(value, v.Name, ctx);
        else if (k == "PositionChar") ok = engine::FieldCodec<engine::Vec3>::read(value, v.PositionChar, ctx);
        else if (k == "RotationChar") ok = engine::FieldCodec<engine::Vec3>::read(value, v.RotationChar, ctx);
        else if (k == "ScaleChar") ok = engine::FieldCodec<engine::Vec3>::read(value, v.ScaleChar, ctx);
        else if (k != "//") {
            ctx.error = "unknown placement property \"" + k + "\"";
            ok = false;
        }
        if (!ok) return false;
    }
    out = v;
    return true;
}
