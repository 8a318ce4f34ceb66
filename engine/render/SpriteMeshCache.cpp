#include "engine/render/SpriteMeshCache.h"

#include <cmath>

namespace engine {

int SpriteMeshCache::bucketOf(float pixelScale) {
    float s = std::clamp(pixelScale, 1e-3f, 1e3f);
    // Rounds up: scale 1.5 gives 2.34, so bucket 3, tessellated at 1.68. The small bias keeps
    // rounding noise from pushing an exact 2 past bucket 4.
    return static_cast<int>(std::ceil(std::log2(s) * 4 - 1e-4f));
}

float SpriteMeshCache::bucketScale(int bucket) { return std::exp2(bucket / 4.f); }

const CachedMesh& SpriteMeshCache::get(const VectorSprite& sprite, const MaterialMap& materials, float pixelScale,
                                       const TessellationOptions& base) {
    Key key{sprite.id(), materialHash(materials), bucketOf(pixelScale)};
    auto [it, inserted] = entries_.try_emplace(key);
    if (inserted) {
        TessellationOptions o = base;
        o.pixelScale = bucketScale(key.bucket);
        sprite.tessellate(materials, o, it->second.cached.mesh);
        it->second.cached.name = newMeshName();
        ++tessellations_;
    }
    it->second.lastUsed = frame_;
    return it->second.cached;
}

void SpriteMeshCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With a limit of 300, an entry last used in frame 0 goes when the counter reaches 301.
        if (frame_ - it->second.lastUsed > static_cast<uint64_t>(evictAfter_)) it = entries_.erase(it);
        else ++it;
    }
}

void drawSprite(DrawList& list, const VectorSprite& sprite, const Affine2& t, const MaterialMap& materials,
                float outputScale, SpriteMeshCache* cache, Color tint) {
    float pixelScale = outputScale * (list.transform() * t).maxScale();
    // Written negated so that NaN is rejected too.
    if (!(pixelScale > 0)) return;
    if (cache) {
        const CachedMesh& cached = cache->get(sprite, materials, pixelScale);
        list.addCachedMesh(cached.mesh, cached.name, t, tint);
        return;
    }
    Mesh mesh;
    TessellationOptions o;
    o.pixelScale = pixelScale;
    sprite.tessellate(materials, o, mesh);
    list.addMesh(mesh, t, tint);
}

}  // namespace engine
