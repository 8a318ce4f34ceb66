#include "engine/components/SpriteRenderer.h"

#include "engine/components/RenderContext.h"
#include "engine/core/Log.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/SpriteMeshCache.h"
#include "engine/render/VectorArtLibrary.h"
#include "engine/render/VectorSprite.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"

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

std::string SpriteRenderer::slotAt(int index) const {
    if (index < 0) return {};
    if (!materialSlots.empty())
        return index < static_cast<int>(materialSlots.size()) ? materialSlots[index] : std::string();
    const VectorSprite* s = spriteForSlots();
    if (!s) return {};
    auto it = s->slots().begin();
    for (int i = 0; i < index && it != s->slots().end(); ++i) ++it;
    return it == s->slots().end() ? std::string() : it->first;
}

const VectorSprite* SpriteRenderer::spriteForSlots() const {
    if (const VectorSprite* s = resolved_.lastFor(sprite)) return s;
    // Not drawn yet (a headless frame, an inactive object): the engine's art library knows it.
    if (sprite.empty() || !gameObject()) return nullptr;
    auto* art = engine().services().template get<VectorArtLibrary>();
    return art ? art->find(sprite) : nullptr;
}

Material* SpriteRenderer::materialAt(int index) {
    std::string slot = slotAt(index);
    return slot.empty() ? nullptr : material(slot);
}

bool SpriteRenderer::materialColor(int index, Color& out) const {
    std::string slot = slotAt(index);
    if (slot.empty()) return false;
    Material m;
    if (auto c = slotColors.find(slot); c != slotColors.end()) m.color = c->second;
    if (auto it = materials.find(slot); it != materials.end()) m = it->second;
    Color base{1, 1, 1, 1};
    if (const VectorSprite* s = spriteForSlots())
        if (auto found = s->slots().find(slot); found != s->slots().end()) base = found->second;
    // The renderer's own colour multiplies the whole sprite after its materials.
    out = multiply(multiply(hueShift(base, m.hueShift), m.color), color);
    return true;
}

void SpriteRenderer::drawDecals(RenderContext& ctx, const Affine2& t) {
    for (const std::string& slot : decals) {
        auto m = merged_.find(slot);
        if (m == merged_.end() || m->second.texture.empty() || m->second.color.a <= 0) continue;
        const std::string& name = m->second.texture;
        auto found = decalSprites_.find(name);
        if (found == decalSprites_.end()) {
            found = decalSprites_.emplace(name, ctx.art.find(name)).first;
            if (!found->second)
                log::error("SpriteRenderer on ", gameObject()->path(), ": decal \"", slot, "\" names no sprite \"",
                           name, "\"");
        }
        if (!found->second) continue;
        // The decal's own slot of the same name takes the material (colour and hue); the
        // texture is the picture itself, not a pattern on it.
        decalMaterials_.clear();
        Material& dm = decalMaterials_[slot];
        dm = m->second;
        dm.texture.clear();
        drawSprite(ctx.list, *found->second, t, decalMaterials_, ctx.outputScale(), &ctx.meshes, color);
    }
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!ctx.camera || sprite.empty() || color.a <= 0) return;
    const VectorSprite* art = resolved_.find(ctx.art, sprite);
    if (!art) return;
    Affine2 t = spriteToCanvas(*ctx.camera, *gameObject(), flipX);
    if (decals.empty()) {
        drawSprite(ctx.list, *art, t, merged(), ctx.outputScale(), &ctx.meshes, color);
        return;
    }
    // A decal slot's texture is a picture, never a pattern on this sprite's own shapes.
    MaterialMap own = merged();
    for (const std::string& slot : decals)
        if (auto it = own.find(slot); it != own.end()) it->second.texture.clear();
    drawSprite(ctx.list, *art, t, own, ctx.outputScale(), &ctx.meshes, color);
    drawDecals(ctx, t);
}

namespace {
// A copy of a map walks in the same order as the map while neither changed, so the usual case,
// nothing changed, is a walk side by side; anything else falls back to the map's own compare.
bool sameMaterials(const MaterialMap& a, const MaterialMap& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (!(*i == *j)) return a == b;
    return true;
}
}  // namespace

const MaterialMap& SpriteRenderer::merged() {
    if (slotColors == mergedColors_ && sameMaterials(materials, mergedMaterials_)) return merged_;
    merged_.clear();
    for (auto& [slot, c] : slotColors) merged_[slot].color = c;
    for (auto& [slot, m] : materials) merged_[slot] = m;
    mergedColors_ = slotColors;
    mergedMaterials_ = materials;
    return merged_;
}

bool SpriteRenderer::canvasBounds(Rect& out) const {
    Camera* cam = Camera::main();
    // The sprite it shows now, drawn yet or not (a headless frame draws nothing).
    const VectorSprite* art = spriteForSlots();
    if (!cam || !art) return false;
    out = transformBounds(spriteToCanvas(*cam, *gameObject(), flipX), art->bounds());
    return true;
}

void SpriteRenderer::Register(ClassBuilder<SpriteRenderer>& b) {
    b.field("sprite", &SpriteRenderer::sprite);
    b.field("color", &SpriteRenderer::color);
    b.field("sortingLayer", &SpriteRenderer::sortingLayer);
    b.field("sortingOrder", &SpriteRenderer::sortingOrder);
    b.field("flipX", &SpriteRenderer::flipX);
    b.field("slotColors", &SpriteRenderer::slotColors);
    b.field("materialSlots", &SpriteRenderer::materialSlots);
    b.field("decals", &SpriteRenderer::decals);
}

}  // namespace engine
