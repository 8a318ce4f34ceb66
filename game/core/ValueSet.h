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
    static bool read(const nlohmann::json& j, ValueSet& out, FieldContext& ctx);
    static Value toValue(const ValueSet& v) { return Value(v.Name); }
};
