/*
 * Draws a picture handed over at run time through the frame renderer's texture store. setPicture
 * only stores the bitmap and marks it changed; the next Draw that has a store uploads it, so the
 * picture can be set before any renderer exists. Later draws reuse the texture id until the
 * picture or the store changes, and dropTexture gives the id back.
 */
#include "engine/ui/RawImage.h"

#include <algorithm>

#include "engine/components/RenderContext.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UiOpacity.h"

namespace engine {

RawImage::~RawImage() { dropTexture(); }

void RawImage::dropTexture() {
    // store_ is null until the first upload, so a component that was never drawn has nothing to
    // remove.
    if (store_ && texture_) store_->remove(texture_);
    texture_ = 0;
}

void RawImage::setPicture(Bitmap picture) {
    picture_ = std::move(picture);
    changed_ = true;
}

Rect RawImage::pictureRect() const {
    Rect r = canvasRectOf(gameObject());
    if (picture_.empty() || r.w <= 0 || r.h <= 0) return {r.x, r.y, 0, 0};
    if (!preserveAspect) return r;
    // The smaller ratio makes both sides fit. A 100x100 picture in a 200x100 box gets scale 1 and
    // lands 50 pixels in from the left.
    float scale = std::min(r.w / picture_.width, r.h / picture_.height);
    float w = picture_.width * scale, h = picture_.height * scale;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

bool RawImage::canvasBounds(Rect& out) const {
    out = canvasRectOf(gameObject());
    return true;
}

bool RawImage::hitTest(Vec2 p, HitDepth& depth) const {
    // Tests the whole box, not pictureRect, so the empty margins beside a centred picture take
    // touches too.
    if (!raycastTarget || !canvasRectOf(gameObject()).contains(p)) return false;
    Canvas* canvas = canvasOf(gameObject());
    depth = {1, canvas ? canvas->sortingOrder : 0};
    return true;
}

void RawImage::Draw(RenderContext& ctx) {
    if (!ctx.textures) return;
    if (changed_ || store_ != ctx.textures) {
        // The store keeps its own copy; a picture that did not change is uploaded once.
        if (store_ != ctx.textures) dropTexture();
        store_ = ctx.textures;
        if (picture_.empty()) dropTexture();
        else if (!texture_ || !store_->update(texture_, picture_)) texture_ = store_->add(picture_);
        changed_ = false;
    }
    const Color tint = color.withAlpha(color.a * inheritedOpacity(gameObject()));
    Rect r = pictureRect();
    if (!texture_ || tint.a <= 0 || r.w <= 0 || r.h <= 0) return;
    ctx.list.addTexturedQuad(r, texture_, tint);
}

void RawImage::Register(ClassBuilder<RawImage>& b) {
    b.field("color", &RawImage::color);
    b.field("preserveAspect", &RawImage::preserveAspect);
    b.field("raycastTarget", &RawImage::raycastTarget);
}

}  // namespace engine
