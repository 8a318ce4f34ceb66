#include "game/minigames/snakegame/SnakeView.h"

#include <algorithm>
#include <cmath>

#include "engine/components/RenderContext.h"
#include "engine/render/SpriteMeshCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "game/minigames/snakegame/FollowCam.h"
#include "game/minigames/snakegame/IsoSprite.h"
#include "game/minigames/snakegame/SnakeChunk.h"
#include "game/minigames/snakegame/SnakeIso.h"
#include "game/minigames/snakegame/SnakeMove.h"

using namespace engine;

namespace {
// The drawing plane's half extent (10.8 x 19.2 units) and a margin for a tile's size.
constexpr float kHalfWidth = 5.4f + 1.3f;
constexpr float kBelow = -9.6f - 1.5f;
constexpr float kAbove = 9.6f + 1.0f;
constexpr float kHalfTile = SnakeChunk::kTile / 2;
// A standing pet is drawn over every tile whose centre lies less than this far nearer.
constexpr float kStandingReach = 6;
constexpr float kBobHz = 0.8f;

bool onScreen(Vec2 p) { return std::fabs(p.x) <= kHalfWidth && p.y >= kBelow && p.y <= kAbove; }

// A hash of a ripple's grid cell: its offset and whether it shows, the same every frame.
uint32_t cellHash(int i, int j) {
    uint32_t h = static_cast<uint32_t>(i) * 73856093u ^ static_cast<uint32_t>(j) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return h ^ (h >> 15);
}
}  // namespace

bool SnakeView::inFront(Vec3 g, Vec3 p, bool standing, bool picture) const {
    if (standing) return snakeiso::depth(g) < snakeiso::depth(p) - (picture ? 0.5f : kStandingReach);
    // Below the path's top the pet is beside a column: the column is nearer when the pet lies
    // past its far edge along x or z; when it lies past both a near and a far edge, the
    // centres decide.
    const bool pastFar = p.x >= g.x + kHalfTile || p.z >= g.z + kHalfTile;
    const bool beforeNear = p.x <= g.x - kHalfTile || p.z <= g.z - kHalfTile;
    if (pastFar && beforeNear) return snakeiso::depth(g) < snakeiso::depth(p);
    return pastFar;
}

void SnakeView::Draw(RenderContext& ctx) {
    tilesDrawn_ = picturesDrawn_ = 0;
    if (!ctx.camera || !cam) return;
    const Vec3 look = cam->lookPoint();
    Vec3 petAt = look;
    if (pet) {
        petAt = pet->transform.position;
        if (auto* move = pet->GetComponent<SnakeMove>())
            petAt = snakeiso::lerp(move->previousPosition(), petAt, snakeiso::stepFraction(engine().time()));
    }
    const bool standing = petAt.y >= SnakeMove::kStandHeight - 0.01f;
    const Affine2 view = ctx.camera->viewMatrix();
    const Affine2 toCanvas = Affine2::scale(Vec2{1.f / kUnitsPerWorldUnit, -1.f / kUnitsPerWorldUnit});

    if (!front && !rippleSprite.empty()) drawRipples(ctx, look);

    items_.clear();
    for (SnakeChunk* chunk : SnakeChunk::live()) {
        if (!chunk->isActiveAndEnabled()) continue;
        const Vec3 o = snakeiso::worldPoint(chunk->gameObject());
        for (size_t k = 0; k < chunk->Cells.size(); ++k) {
            const Vec3& cell = chunk->Cells[k];
            const Vec3 g{o.x + cell.x, SnakeMove::kStandHeight, o.z + cell.z};
            const Vec2 at = snakeiso::project(g, look);
            if (!onScreen(at) || inFront(g, petAt, standing, false) != front) continue;
            items_.push_back({snakeiso::depth(g), at, nullptr, chunk->hiddenSides(k), 1, 1});
        }
    }
    const float now = static_cast<float>(engine().time().time);
    for (IsoSprite* s : IsoSprite::live()) {
        if (!s->isActiveAndEnabled() || s->sprite.empty()) continue;
        float size = 1, alpha = 1;
        if (!s->look(now, size, alpha)) continue;
        const Vec3 g = snakeiso::worldPoint(s->gameObject());
        float lift = s->lift;
        if (s->bob != 0) lift += s->bob * std::sin(now * kBobHz * 6.2831853f + g.x * 0.3f);
        const Vec2 at = snakeiso::project({g.x, g.y + lift, g.z}, look);
        if (!onScreen(at) || inFront(g, petAt, standing, true) != front) continue;
        // Just nearer than the tile it stands on, so it is drawn over that tile.
        items_.push_back({snakeiso::depth(g) - 0.001f, at, s, 0, size, alpha});
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.depth > b.depth; });

    // Tiles in a row between two pictures go out as one mesh: the tile's cached mesh copied at
    // each place, one batch instead of one per tile.
    // By hidden sides: all shown, no -x side, no -z side, neither.
    static constexpr const char* kSuffix[4] = {"", "_nox", "_noz", "_top"};
    const CachedMesh* tileMeshes[4] = {};
    const float pixelScale = ctx.outputScale() * (ctx.list.transform() * view * toCanvas).maxScale();
    for (int k = 0; k < 4 && pixelScale > 0; ++k) {
        if (tileNames_[k].empty()) tileNames_[k] = tileSprite + kSuffix[k];
        const VectorSprite* art = tile_[k].find(ctx.art, tileNames_[k]);
        if (!art && k > 0) art = tile_[0].find(ctx.art, tileSprite);
        if (art) tileMeshes[k] = &ctx.meshes.get(*art, none_, pixelScale);
    }
    run_.clear();
    const auto flush = [&] {
        if (run_.empty()) return;
        ctx.list.addMesh(run_, view * toCanvas, color);
        run_.clear();
    };
    for (const Item& it : items_) {
        if (!it.picture) {
            const CachedMesh* tileMesh = tileMeshes[it.hidden & 3];
            if (!tileMesh) continue;
            const Vec2 offset{it.at.x * kUnitsPerWorldUnit, -it.at.y * kUnitsPerWorldUnit};
            const auto base = static_cast<uint32_t>(run_.vertices.size());
            for (Vertex v : tileMesh->mesh.vertices) {
                v.pos = {v.pos.x + offset.x, v.pos.y + offset.y};
                run_.vertices.push_back(v);
            }
            for (uint32_t i : tileMesh->mesh.indices) run_.indices.push_back(base + i);
            ++tilesDrawn_;
            continue;
        }
        const VectorSprite* art = it.picture->lookup.find(ctx.art, it.picture->sprite);
        if (!art) continue;
        flush();
        Color tint = color;
        tint.a *= it.alpha;
        drawSprite(ctx.list, *art, view * Affine2::translate(it.at) * Affine2::scale(it.size) * toCanvas, none_,
                   ctx.outputScale(), &ctx.meshes, tint);
        ++picturesDrawn_;
    }
    flush();
}

void SnakeView::drawRipples(RenderContext& ctx, Vec3 look) {
    const VectorSprite* art = ripple_.find(ctx.art, rippleSprite);
    if (!art || rippleSpacing <= 0) return;
    const Affine2 view = ctx.camera->viewMatrix();
    const Affine2 toCanvas = Affine2::scale(Vec2{1.f / kUnitsPerWorldUnit, -1.f / kUnitsPerWorldUnit});
    // The water's ripples stay in their world places, on a grid around what the camera sees.
    const float reach = 90;
    const int i0 = static_cast<int>(std::floor((look.x - reach) / rippleSpacing));
    const int j0 = static_cast<int>(std::floor((look.z - reach) / rippleSpacing));
    const int n = static_cast<int>(2 * reach / rippleSpacing) + 1;
    const float t = static_cast<float>(engine().time().time);
    for (int i = i0; i < i0 + n; ++i)
        for (int j = j0; j < j0 + n; ++j) {
            const uint32_t h = cellHash(i, j);
            if (h % 3 != 0) continue;
            const float ox = static_cast<float>(h >> 8 & 0xFF) / 255.f, oz = static_cast<float>(h >> 16 & 0xFF) / 255.f;
            const Vec3 g{(static_cast<float>(i) + ox) * rippleSpacing, 0, (static_cast<float>(j) + oz) * rippleSpacing};
            const Vec2 at = snakeiso::project(g, look);
            if (!onScreen(at)) continue;
            Color tint = color;
            tint.a *= 0.55f + 0.45f * std::sin(t * 1.3f + static_cast<float>(h & 0xFF));
            drawSprite(ctx.list, *art, view * Affine2::translate(at) * toCanvas, none_, ctx.outputScale(), &ctx.meshes,
                       tint);
        }
}

void SnakeView::Register(ClassBuilder<SnakeView>& b) {
    b.field<int>("sortingLayer", &SnakeView::sortingLayer);
    b.field<int>("sortingOrder", &SnakeView::sortingOrder);
    b.field<engine::Color>("color", &SnakeView::color);
    b.field("front", &SnakeView::front);
    b.field("cam", &SnakeView::cam);
    b.field("pet", &SnakeView::pet);
    b.field("tileSprite", &SnakeView::tileSprite);
    b.field("rippleSprite", &SnakeView::rippleSprite);
    b.field("rippleSpacing", &SnakeView::rippleSpacing);
}

ZUZU_REGISTER_COMPONENT(SnakeView)
