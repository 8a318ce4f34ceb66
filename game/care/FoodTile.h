#pragma once
// One food on the pantry strip: its picture, the number owned shown on it and its catalogue
// index. Eating from it lowers the stored count and its own; at 0 it leaves the strip and the
// strip pads itself with a plate.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class FoodTile : public engine::Component {
public:
    engine::Image* img = nullptr;          // the food's picture
    int count = 0;                         // number shown
    engine::Text* CountDisplay = nullptr;  // shows count
    int numberinlist = 0;                  // catalogue index 0–57

    void SetCount(int i);
    void SetImg(int i);
    void EatIt();

    static void Register(engine::ClassBuilder<FoodTile>& b);
};
