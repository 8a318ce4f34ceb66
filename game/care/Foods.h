#pragma once
// One entry of the food catalogue: its picture, price, name (which forms its store key) and the
// count owned in memory. The stored count under "Food" + name is the one that counts; the
// in-memory one is reloaded at every rebuild of the pantry strip.
//
// Scene files write it as { "SpiteOfFood": "food_00", "price": 30, "name": "food0" }.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/FieldCodec.h"
#include "game/care/CareKeys.h"

struct Foods {
    std::string SpiteOfFood;     // sprite name of the food's picture
    int price = 10;              // coins
    int count = 0;               // number owned, in memory
    std::string name = "hrana";  // also the store key's tail: "Food" + name

    std::string key() const { return std::string(keys::kFoodCountPrefix) + name; }
    // Buys one: with enough coins plays the buy sound and counts one more; the coin balance
    // then removes the price (or, short of coins, opens the shop). Does not store the count. A
    // count at the most an int holds buys nothing and pays nothing.
    void Buythis();
    void AddThis() { count = engine::saturatingAdd(count, 1); }
};

template <> struct engine::FieldCodec<Foods> {
    static const char* typeName() { return "food"; }
    static bool read(const nlohmann::json& j, Foods& out, FieldContext& ctx);
    static Value toValue(const Foods& f) { return Value(f.name); }
};
