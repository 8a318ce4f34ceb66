#pragma once
// Pictures of the sprites that move, for a renderer that draws through an accelerated API: a
// sprite that moves frame after frame (the pet breathing, coins flying) is drawn once into a
// picture of its own and then, while it only moves, turns or changes size a little, drawn as
// one textured quad under the transform that takes it from where it was drawn to where it is.
// A pet of thousands of small triangles costs a GPU's driver a vertex each, and a rasteriser
// behind the API (Mesa's llvmpipe) a set-up each; as pictures it is a few dozen quads.
//
// Only batches of a named cached mesh (DrawList::addCachedMesh) qualify: the name and tint say
// what the picture shows, and the batch's transform where. A picture is made the second frame
// in a row a batch is seen moving (one that moved once, a button pressed, is not worth one),
// drawn again when the sprite has grown, shrunk or turned by more than kDrift since, and
// dropped when unused for kKeepFrames frames. Its pixels are premultiplied, as a layer's.
// The caller keeps a texture per picture id and frees those dropped.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/TileMask.h"

namespace engine {

class PictureCache {
public:
    // Smaller meshes are drawn as triangles: a picture costs a quad and a texture switch.
    static constexpr size_t kMinTriangles = 24;
    // How far the picture's transform may drift from the sprite's before it is drawn again:
    // the largest change of the linear part (2 % is a 2 % change of size).
    static constexpr float kDrift = 0.04f;
    static constexpr uint64_t kKeepFrames = 30;
    // All pictures together hold at most this many output-sized pictures' pixels.
    static constexpr int kMaxOutputs = 2;

    struct Use {
        uint64_t id = 0;      // 0: draw the batch's triangles
        bool redraw = false;  // draw the batch into the picture first
        PixelBox box;         // the picture's output pixels when it was drawn
        Affine2 move;         // in output pixels: from the picture's box to where it goes now
    };

    // Starts a frame for an output of this size.
    void beginFrame(int width, int height);
    // How to draw a batch that moved (not one from a layer). `toOutput`: canvas to output.
    Use use(const DrawBatch& batch, const Affine2& toOutput);
    // The picture `id` (from this frame's use of `batch`) lost its pixels (its owner's atlas
    // was started again): it is drawn anew where the sprite is now. Returns its new use, or
    // none (then draw the triangles).
    Use redraw(uint64_t id, const DrawBatch& batch, const Affine2& toOutput);
    // Picture ids dropped since the last call: their textures may go.
    std::vector<uint64_t> takeDropped();
    void clear();

    size_t size() const { return entries_.size(); }
    uint64_t redraws() const { return redraws_; }  // pictures drawn (made or again) so far

private:
    // A sprite drawn twice in a frame (a pair of legs, one mirrored) has a picture per place:
    // `occurrence` counts them in drawing order.
    struct Key {
        uint64_t mesh;
        Color tint;
        int occurrence = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return static_cast<size_t>(k.mesh * 0x9E3779B97F4A7C15ull ^ k.tint.toRGBA8() ^
                                       (uint64_t(k.occurrence) << 48));
        }
    };
    struct Entry {
        uint64_t id = 0;     // 0: seen moving, no picture yet
        Affine2 drawnUnder;  // the batch's transform when the picture was drawn
        PixelBox box;
        uint64_t lastSeen = 0, lastDrawn = 0;
    };
    // Draws the entry's picture anew under the batch's transform (none when it does not fit).
    Use drawAnew(const Key& key, Entry& e, const DrawBatch& batch, const Affine2& toOutput);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<uint64_t, Key> keys_;             // by picture id
    std::unordered_map<Key, int, KeyHash> occurrences_;  // this frame's, by mesh and tint
    std::vector<uint64_t> dropped_;
    uint64_t frame_ = 0, nextId_ = 1, redraws_ = 0;
    long pixels_ = 0;  // held by all pictures
    int width_ = 0, height_ = 0;
};

}  // namespace engine
