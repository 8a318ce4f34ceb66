#pragma once
// Finds what stands still between frames, for a renderer that redraws the whole frame each
// frame: every batch of this frame is matched against the last frame's batches (the same
// texture at the same version, clip, vertices and indices), and each run of matched batches,
// consecutive in both frames, may be drawn from a picture of it kept from before (a layer)
// instead of triangle by triangle. Batches that changed, and short runs, are drawn as they are.
//
// A layer is the run drawn over transparent pixels, so its pixels are premultiplied; drawing
// it "over" the frame gives what drawing its triangles one by one would (within rounding),
// whatever lies beneath, since "over" is associative.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

class LayerCache {
public:
    struct Box {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // output pixels, end exclusive
    };
    struct Layer {
        size_t first = 0, count = 0;  // the batches it holds, in the frame it was last drawn
        Bitmap pixels;                // output-sized, premultiplied
        Box bounds;                   // the pixels it may cover
    };
    // What a frame draws, in order: batches [first, first + count) either from `layer` or one
    // by one (layer == nullptr).
    struct Step {
        size_t first = 0, count = 0;
        Layer* layer = nullptr;
        bool fresh = false;  // the layer was just made: draw the batches into it first
    };

    // Runs shorter than this many triangles are drawn directly: a layer costs a pass over its
    // bounds.
    static constexpr size_t kMinTriangles = 256;
    static constexpr size_t kMaxLayers = 8;

    // Plans this frame against the last one. `versions` are the textures' versions, one per
    // batch. The steps (and the layers they point to) hold until the next plan().
    const std::vector<Step>& plan(std::span<const DrawBatch> batches, std::span<const uint64_t> versions, int width,
                                  int height);
    // After drawing the frame: remembers its batches to match the next one against.
    void remember(std::span<const DrawBatch> batches, std::span<const uint64_t> versions);
    void clear();

    size_t layersDrawn() const { return layersDrawn_; }  // layers made afresh so far
    size_t layerCount() const { return layers_.size(); }

private:
    std::vector<DrawBatch> previous_;
    std::vector<uint64_t> previousVersions_;
    size_t previousCount_ = 0;
    std::vector<long> match_;  // per batch of this frame: its index in the last frame, or -1
    std::vector<Layer> layers_, next_;
    std::vector<Step> steps_;
    std::vector<Bitmap> spare_;  // pixels of dropped layers, reused for new ones
    int width_ = 0, height_ = 0;
    size_t layersDrawn_ = 0;
};

}  // namespace engine
