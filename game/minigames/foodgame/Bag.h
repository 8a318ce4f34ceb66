#pragma once
// One bag of the food sorting game, for one kind of food: [0] its visible part (the button the
// player taps), [1] the point inside it that a sorted food flies to; and its animator, with the
// states "ClickCorrect" and "ClickWrong". A plain record written in the scene as an object.
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {
class AnimatorComponent;
}

struct Bag {
    std::vector<engine::GameObject*> Bags;
    engine::AnimatorComponent* animPlay = nullptr;
};

template <> struct engine::FieldCodec<Bag> {
    static const char* typeName() { return "bag"; }
    static bool read(const nlohmann::json& j, Bag& out, FieldContext& ctx);
    static Value toValue(const Bag& b) { return Value(static_cast<int>(b.Bags.size())); }
};
