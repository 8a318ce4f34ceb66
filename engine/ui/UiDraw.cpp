// Drawing of the interface's pictures and labels.
#include <cmath>

#include "engine/components/RenderContext.h"
#include "engine/render/SpriteMeshCache.h"
#include "engine/render/Tessellator.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/VectorArtLibrary.h"
#include "engine/render/VectorSprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UiOpacity.h"

namespace engine {

namespace {

// The part of `r` a horizontal or vertical fill leaves visible.
Rect filledPart(const Rect& r, int method, int origin, float amount) {
    // Origin 1 keeps the right part of a horizontal fill or the top of a vertical one; any other
    // origin keeps the left or the bottom. With height 100 and amount 0.3, the bottom part starts
    // 70 down.
    amount = std::clamp(amount, 0.f, 1.f);
    if (method == Image::Horizontal) {
        float w = r.w * amount;
        return origin == 1 ? Rect{r.x + r.w - w, r.y, w, r.h} : Rect{r.x, r.y, w, r.h};
    }
    float h = r.h * amount;
    return origin == 1 ? Rect{r.x, r.y, r.w, h} : Rect{r.x, r.y + r.h - h, r.w, h};
}

// A pie of `amount` turns from the top, clockwise (a radial timer).
VectorShape pie(const Rect& r, int origin, float amount, Color color) {
    Vec2 c{r.x + r.w / 2, r.y + r.h / 2};
    std::vector<Vec2> pts{c};
    // A full turn gets 64 segments and a quarter 16; at least 2 keep a thin slice a proper
    // polygon.
    int steps = std::max(2, static_cast<int>(64 * amount));
    // Starts at the top and moves on a quarter turn per origin step. Angles grow clockwise because
    // y points down.
    float start = -3.14159265f / 2 + origin * 3.14159265f / 2;
    for (int i = 0; i <= steps; ++i) {
        float a = start + 2 * 3.14159265f * amount * i / steps;
        pts.push_back({c.x + std::cos(a) * r.w / 2, c.y + std::sin(a) * r.h / 2});
    }
    return VectorShape::polygon(std::move(pts), Fill::solid(color));
}

}  // namespace

void Image::Draw(RenderContext& ctx) {
    // Hides the member of the same name: from here on `color` includes the opacity inherited from
    // the parents.
    const Color color = this->color.withAlpha(this->color.a * inheritedOpacity(gameObject()));
    if (color.a <= 0) return;
    const Matrix2D m = gameObject()->localToWorld();
    Rect r = canvasRectOf(gameObject(), m);
    if (r.w <= 0 || r.h <= 0) return;
    if (filled && fillAmount <= 0) return;
    // A radial fill draws a plain pie in the tint colour, without the sprite, and returns before
    // any clip is pushed.
    if (filled && fillMethod == Radial) {
        Mesh m;
        tessellate(pie(r, fillOrigin, std::min(1.f, fillAmount), color), {ctx.outputScale()}, m);
        ctx.list.addMesh(m);
        return;
    }
    // A full fill needs no clip. The pushed clip must be popped on every path below, so nothing
    // may return before popClip.
    bool clipped = filled && fillAmount < 1;
    if (clipped) ctx.list.pushClip(filledPart(r, fillMethod, fillOrigin, fillAmount));
    if (const VectorSprite* s = sprite_.find(ctx.art, sprite)) {
        Rect b = s->bounds();
        if (b.w > 0 && b.h > 0) {
            // Read from right to left: moves the sprite's bounds to the origin, stretches them to
            // the box's size, then moves them to the box's corner.
            Affine2 t = Affine2::translate({r.x, r.y}) * Affine2::scale(Vec2{r.w / b.w, r.h / b.h}) *
                        Affine2::translate({-b.x, -b.y});
            // A turned picture (a prize wheel) turns about its object's position, the way the
            // object's children turn with it; the box itself stays upright for layout and touch.
            const float turn = std::atan2(m.b, m.a);
            if (std::fabs(turn) > 1e-5f) {
                const Vec2 at{m.tx, m.ty};
                // Applied after the fit into the box, so the turn is about the object's position
                // whatever the pivot is.
                t = Affine2::translate(at) * Affine2::rotate(turn) * Affine2::translate({-at.x, -at.y}) * t;
            }
            drawSprite(ctx.list, *s, t, {}, ctx.outputScale() * std::max(r.w / b.w, r.h / b.h), &ctx.meshes, color);
        }
    } else {
        box_.draw(ctx.list, r, cornerRadius, color, ctx.outputScale());
    }
    if (clipped) ctx.list.popClip();
}

float Text::drawnFontSize(TextRenderer& renderer, const Rect& box) const {
    // The player's text size raises every label's size, as far as its box holds it: a label
    // too long for its box at the larger size is drawn smaller again, never below what it was
    // made to shrink to (its minFontSize, or its own size for a label that never shrank), so a
    // layout that holds at the authored size holds at every text size.
    float top = fontSize * sizeScale;
    if (maxFontSize > 0) top = std::max(fontSize, std::min(top, maxFontSize));
    const float floor = minFontSize > 0 ? std::min(minFontSize, fontSize) : fontSize;
    if (top <= floor) return top;
    if (fitText_ == text && fitBox_.x == box.w && fitBox_.y == box.h && fitFor_ == top && fitBold_ == bold)
        return fitSize_;
    TextStyle style;
    style.face = bold ? FontFace::Bold : FontFace::Regular;
    style.wrapWidth = wrap ? box.w : 0;
    style.richText = richText;
    float size = top;
    for (; size > floor; size -= 2) {
        style.size = size;
        const Vec2 m = renderer.measure(text, style);
        if (m.x <= box.w && m.y <= box.h) break;
    }
    fitText_ = text;
    fitBox_ = {box.w, box.h};
    fitFor_ = top;
    fitBold_ = bold;
    fitSize_ = std::max(size, floor);
    return fitSize_;
}

void Text::Draw(RenderContext& ctx) {
    const Color color = this->color.withAlpha(this->color.a * inheritedOpacity(gameObject()));
    if (text.empty() || color.a <= 0) return;
    Rect r = canvasRectOf(gameObject());
    TextStyle style;
    style.face = bold ? FontFace::Bold : FontFace::Regular;
    // Face, wrap width and rich text must be set here as in drawnFontSize, or the fitted size
    // would belong to a different layout.
    style.size = drawnFontSize(ctx.text, r);
    style.color = color;
    static constexpr HAlign h[3] = {HAlign::Left, HAlign::Center, HAlign::Right};
    static constexpr VAlign v[3] = {VAlign::Top, VAlign::Middle, VAlign::Bottom};
    // The remainder by 3 is the column and the quotient the row: 5 gives right and middle.
    // Clamping keeps both table indexes within 0 to 2.
    int a = std::clamp(alignment, 0, 8);
    style.hAlign = h[a % 3];
    style.vAlign = v[a / 3];
    style.wrapWidth = wrap ? r.w : 0;
    style.richText = richText;
    ctx.text.draw(ctx.list, text, style, r, ctx.output);
}

}  // namespace engine
