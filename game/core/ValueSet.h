#pragma once
// One placement of the pet: where it stands, how it is turned and how big it is, by placement
// index (0–5 the rooms, 8 asleep outside the bedroom, 10 the birthday, 11 growing up). Scene
// files write it as { "Name": "...", "PositionChar": [x, y, z], "RotationChar": [...],
// "ScaleChar": [...] }.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/FieldCodec.h"

struct ValueSet {
    std::string Name;
    engine::Vec3 PositionChar{0, 0, 0};
    engine::Vec3 RotationChar{0, 0, 0};  // degrees
    engine::Vec3 ScaleChar{1, 1, 1};
};

template <> struct engine::FieldCodec<ValueSet> {
    static const char* typeName() { return "placement"; }
    static bool read(const nlohmann::json& j, ValueSet& out, FieldContext& ctx) {
        if (!j.is_object()) {
            ctx.error = "expected { Name, PositionChar, RotationChar, ScaleChar }";
            return false;
        }
        ValueSet v;
        for (auto& [k, value] : j.items()) {
            bool ok = true;
            if (k == "Name") ok = FieldCodec<std::string>::read(value, v.Name, ctx);
            else if (k == "PositionChar") ok = FieldCodec<Vec3>::read(value, v.PositionChar, ctx);
            else if (k == "RotationChar") ok = FieldCodec<Vec3>::read(value, v.RotationChar, ctx);
            else if (k == "ScaleChar") ok = FieldCodec<Vec3>::read(value, v.ScaleChar, ctx);
            else if (k != "//") {
                ctx.error = "unknown placement property \"" + k + "\"";
                ok = false;
            }
            if (!ok) return false;
        }
        out = v;
        return true;
    }
    static Value toValue(const ValueSet& v) { return Value(v.Name); }
};
