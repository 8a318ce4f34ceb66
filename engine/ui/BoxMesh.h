#pragma once
// A rounded rectangle in canvas pixels (a plain Image, a button's base), tessellated again only
// when its box, corners, colour or the output's scale change, and drawn under the name of its
// contents so the draw list keeps it as it stands while nothing changes.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class BoxMesh {
public:
    void draw(DrawList& list, const Rect& box, float radius, Color color, float outputScale);

private:
    Rect box_;
    float radius_ = -1, scale_ = 0;
    Color color_;
    Mesh mesh_;
    uint64_t name_ = 0;
};

}  // namespace engine
