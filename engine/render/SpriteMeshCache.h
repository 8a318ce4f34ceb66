#pragma once
// Tessellates each (sprite, materials, scale bucket) once and hands back the mesh, so drawing a
// static sprite costs a copy of its vertices under the new transform, not a tessellation.
// Scale buckets are quarter-octaves (2^(k/4)); a sprite is tessellated at the top of its
// bucket so curves never get coarser than the tolerance asks. Entries unused for
// `evictAfterFrames` frames are dropped at endFrame().
#include <cstdint>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/VectorSprite.h"

namespace engine {

// A tessellated sprite and the name of its contents (see DrawList::addCachedMesh).
struct CachedMesh {
    Mesh mesh;
    uint64_t name = 0;
};

class SpriteMeshCache {
public:
    explicit SpriteMeshCache(int evictAfterFrames = 300) : evictAfter_(evictAfterFrames) {}

    // `pixelScale`: output pixels per sprite unit. The reference stays valid until endFrame().
    const CachedMesh& get(const VectorSprite& sprite, const MaterialMap& materials, float pixelScale,
                          const TessellationOptions& base = {});
    void endFrame();
    // As TextRenderer::skipFrames: frames that passed undrawn before the one about to be drawn.
    void skipFrames(uint64_t frames) { frame_ += frames; }
    void clear() { entries_.clear(); }

    size_t size() const { return entries_.size(); }
    uint64_t tessellations() const { return tessellations_; }  // cache misses so far

    static int bucketOf(float pixelScale);
    static float bucketScale(int bucket);

private:
    struct Key {
        uint64_t sprite, materials;
        int bucket;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return static_cast<size_t>(k.sprite * 0x9E3779B97F4A7C15ull ^ k.materials ^
                                       (uint64_t(uint32_t(k.bucket)) << 40));
        }
    };
    struct Entry {
        CachedMesh cached;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<Key, Entry, KeyHash> entries_;
    uint64_t frame_ = 0;
    uint64_t tessellations_ = 0;
    int evictAfter_;
};

// Draws a sprite under `t` (composed with the list's current transform). `outputScale` is the
// renderer's canvas->output scale, used to pick the curve detail. With a cache the mesh is
// reused; without one the sprite is tessellated now.
void drawSprite(DrawList& list, const VectorSprite& sprite, const Affine2& t, const MaterialMap& materials,
                float outputScale, SpriteMeshCache* cache = nullptr, Color tint = {1, 1, 1, 1});

}  // namespace engine
