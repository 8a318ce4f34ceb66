#pragma once
// One make-up class of the studio (lipstick, eye shadow, eyelashes, blush, remover): its panel
// and pages of brushes, the palette swatches whose colours the brushes paint with, and the
// brushes' prices. A plain record written in the scene as an object of these fields.
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class DragMakeUp;

struct SetsMakeUp {
    engine::GameObject* CurrectClass = nullptr;  // the class's panel
    std::vector<engine::GameObject*> List;       // its pages of brushes
    std::vector<engine::Image*> Colors;          // palette swatches; their colours are read
    std::vector<engine::Color> NewColors;        // filled from Colors; brush n paints with element n
    std::vector<DragMakeUp*> brushes;            // by slot
    std::vector<int> prices;                     // coins, by slot
};

template <> struct engine::FieldCodec<SetsMakeUp> {
    static const char* typeName() { return "make-up class"; }
    static bool read(const nlohmann::json& j, SetsMakeUp& out, FieldContext& ctx);
    static Value toValue(const SetsMakeUp& s) { return Value(static_cast<int>(s.brushes.size())); }
};
