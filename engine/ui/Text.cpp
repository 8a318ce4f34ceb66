#include "engine/ui/Text.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace engine {

bool Text::canvasBounds(Rect& out) const {
    out = canvasRectOf(gameObject());
    return true;
}

bool Text::hitTest(Vec2 p, HitDepth& depth) const {
    if (!raycastTarget || !canvasRectOf(gameObject()).contains(p)) return false;
    // Canvases stack by their sorting order; within one, later in the hierarchy is on top.
    Canvas* canvas = canvasOf(gameObject());
    // A label outside any canvas is given sorting order 0.
    depth = {1, canvas ? canvas->sortingOrder : 0};
    return true;
}

void Text::Register(ClassBuilder<Text>& b) {
    b.field("text", &Text::text);
    b.field("color", &Text::color);
    b.field("fontSize", &Text::fontSize);
    b.field("minFontSize", &Text::minFontSize);
    b.field("maxFontSize", &Text::maxFontSize);
    b.field("bold", &Text::bold);
    b.field("alignment", &Text::alignment);
    b.field("wrap", &Text::wrap);
    b.field("richText", &Text::richText);
    b.field("raycastTarget", &Text::raycastTarget);
    b.staticField("sizeScale", &Text::sizeScale);
    b.reset([] { sizeScale = 1; });
}

}  // namespace engine
