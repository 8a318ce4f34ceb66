#pragma once
// One placement of the companion, by the main pet's placement index (0–5 the rooms, 7 the bed
// close-up, 8 asleep elsewhere...). Scene files write it as
// { "Name": "...", "PositionPet": [x, y, z], "RotationPet": [x, y, z] } (degrees); the scale is
// PetManager's NormalScale or BedroomScale.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/scene/FieldCodec.h"

struct ValueSets {
    std::string Name;
    engine::Vec3 PositionPet{0, 0, 0};
    engine::Vec3 RotationPet{0, 0, 0};  // degrees
};

template <> struct engine::FieldCodec<ValueSets> {
    static const char* typeName() { return "companion placement"; }
    static bool read(const nlohmann::json& j, ValueSets& out, FieldContext& ctx) {
        if (!j.is_object()) {
            ctx.error = "expected { Name, PositionPet, RotationPet }";
            return false;
        }
        ValueSets v;
        for (auto& [k, value] : j.items()) {
            bool ok = true;
            if (k == "Name") ok = FieldCodec<std::string>::read(value, v.Name, ctx);
            else if (k == "PositionPet") ok = FieldCodec<Vec3>::read(value, v.PositionPet, ctx);
            else if (k == "RotationPet") ok = FieldCodec<Vec3>::read(value, v.RotationPet, ctx);
            else if (k != "//") {
                ctx.error = "unknown companion placement property \"" + k + "\"";
                ok = false;
            }
            if (!ok) return false;
        }
        out = v;
        return true;
    }
    static Value toValue(const ValueSets& v) { return Value(v.Name); }
};
