/*
 * Answers where an Image lies on its canvas and whether a touch hits it, and registers its fields
 * by name.
 */
#include "engine/ui/Image.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UiOpacity.h"

namespace engine {

bool Image::canvasBounds(Rect& out) const {
    out = canvasRectOf(gameObject());
    return true;
}

bool Image::hitTest(Vec2 p, HitDepth& depth) const {
    // An image with no visible alpha lets touches through: colour alpha 1 under an inherited
    // opacity of 0 gives 0. On a miss, depth is left unwritten.
    if (!raycastTarget || color.a * inheritedOpacity(gameObject()) <= 0) return false;
    if (!canvasRectOf(gameObject()).contains(p)) return false;
    // Canvases stack by their sorting order; within one, later in the hierarchy is on top.
    Canvas* canvas = canvasOf(gameObject());
    // The canvas order goes in as the second part; an image without a canvas uses 0.
    depth = {1, canvas ? canvas->sortingOrder : 0};
    return true;
}

void Image::Register(ClassBuilder<Image>& b) {
    b.field("sprite", &Image::sprite);
    b.field("color", &Image::color);
    b.field("filled", &Image::filled);
    b.field("fillMethod", &Image::fillMethod);
    b.field("fillOrigin", &Image::fillOrigin);
    b.field("fillAmount", &Image::fillAmount);
    b.field("cornerRadius", &Image::cornerRadius);
    b.field("raycastTarget", &Image::raycastTarget);
}

}  // namespace engine
