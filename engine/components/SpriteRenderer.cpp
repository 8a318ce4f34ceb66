#include "engine/components/SpriteRenderer.h"

#include "engine/render/SpriteMeshCache.h"
#include "engine/render/VectorArtLibrary.h"
#include "engine/render/VectorSprite.h"
#include "engine/scene/Camera.h"
#include "engine/components/RenderContext.h"

namespace engine {

namespace {
Affine2 spriteToCanvas(const Camera& cam, const GameObject& o, bool flipX) {
    float s = 1.f / SpriteRenderer::kUnitsPerWorldUnit;
    return cam.viewMatrix() * o.localToWorld() * Affine2::scale(Vec2{flipX ? -s : s, -s});
}
}  // namespace

Material* SpriteRenderer::material(const std::string& slot) {
    auto it = materials.find(slot);
    if (it != materials.end()) return &it->second;
    Material m;
    if (auto c = slotColors.find(slot); c != slotColors.end()) m.color = c->second;
    return &(materials[slot] = m);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!ctx.camera || sprite.empty() || color.a <= 0) return;
    if (resolvedName_ != sprite) {
        resolved_ = ctx.art.find(sprite);
        resolvedName_ = sprite;
    }
    if (!resolved_) return;
    merged_.clear();
    for (auto& [slot, c] : slotColors) merged_[slot].color = c;
    for (auto& [slot, m] : materials) merged_[slot] = m;
    drawSprite(ctx.list, *resolved_, spriteToCanvas(*ctx.camera, *gameObject(), flipX), merged_, ctx.outputScale(),
               &ctx.meshes, color);
}

bool SpriteRenderer::canvasBounds(Rect& out) const {
    Camera* cam = Camera::main();
    if (!cam || !resolved_) return false;
    out = transformBounds(spriteToCanvas(*cam, *gameObject(), flipX), resolved_->bounds());
    return true;
}

void SpriteRenderer::Register(ClassBuilder<SpriteRenderer>& b) {
    b.field("sprite", &SpriteRenderer::sprite);
    b.field("color", &SpriteRenderer::color);
    b.field("sortingLayer", &SpriteRenderer::sortingLayer);
    b.field("sortingOrder", &SpriteRenderer::sortingOrder);
    b.field("flipX", &SpriteRenderer::flipX);
    b.field("slotColors", &SpriteRenderer::slotColors);
}

}  // namespace engine
