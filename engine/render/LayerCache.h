#pragma once
// Finds what stands still between frames, for a renderer that redraws the whole frame each
// frame: every batch of this frame is matched against the last frame's batches (the same
// texture at the same version, clip, vertices and indices), and each run of matched batches,
// consecutive in both frames, may be drawn from a picture of it kept from before (a layer)
// instead of triangle by triangle. Batches that changed, and short runs, are drawn as they are.
//
// A layer is the run drawn over transparent pixels, so its pixels are premultiplied; drawing
// it "over" the frame gives what drawing its triangles one by one would (within rounding),
// whatever lies beneath, since "over" is associative. Only the tiles it covers are copied.
// The frame's first layer lies on nothing but the canvas colour: renderers draw it over that
// colour instead, so that it is opaque and is copied in place of the canvas fill.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/TileMask.h"

namespace engine {

class LayerCache {
public:
    using Box = PixelBox;
    struct Layer {
        size_t first = 0, count = 0;  // the batches it holds, in the frame it was last drawn
        uint64_t id = 0;              // names the layer for as long as it is kept
        Bitmap pixels;                // output-sized (none for a GPU's layers)
        TileMask covered;             // where its pixels may be other than transparent
        // What its pixels were drawn over, set by the renderer: 0 for transparent (the pixels
        // are then premultiplied), else kOpaque | the RGBA8 colour it was drawn over.
        uint64_t drawnOver = 0;
        bool taken = false;  // moved on to this frame's list already
    };
    static constexpr uint64_t kOpaque = uint64_t{1} << 32;
    // What a frame draws, in order: batches [first, first + count) either from `layer` or one
    // by one (layer == nullptr).
    struct Step {
        size_t first = 0, count = 0;
        Layer* layer = nullptr;
        bool fresh = false;  // the layer was just made (its pixels cleared): draw the batches into it first
    };

    // Runs shorter than this many triangles are drawn directly: a layer costs a pass over its
    // bounds.
    static constexpr size_t kMinTriangles = 256;
    static constexpr size_t kMaxLayers = 8;

    // Plans this frame against the last one. `versions` are the textures' versions, one per
    // batch. The steps (and the layers they point to) hold until the next plan().
    // `withPixels`: keep each layer's pixels here (a CPU rasteriser); without, the caller keeps
    // a picture per layer id (a GPU's render target) and frees those no longer listed.
    explicit LayerCache(bool withPixels = true) : withPixels_(withPixels) {}

    const std::vector<Step>& plan(std::span<const DrawBatch> batches, std::span<const uint64_t> versions, int width,
                                  int height);
    // After drawing the frame: remembers its batches to match the next one against (the ones
    // just planned, when plan() was called for them).
    void remember(std::span<const DrawBatch> batches, std::span<const uint64_t> versions);
    void clear();

    size_t layersDrawn() const { return layersDrawn_; }  // layers made afresh so far
    size_t layerCount() const { return layers_.size(); }
    const std::vector<Layer>& layers() const { return layers_; }

private:
    std::vector<DrawBatch> previous_;
    std::vector<uint64_t> previousVersions_;
    size_t previousCount_ = 0;
    std::vector<long> match_;  // per batch of this frame: its index in the last frame, or -1
    bool planned_ = false;     // match_ is of the batches remember() gets
    std::vector<Layer> layers_, next_;
    std::vector<Step> steps_;
    std::vector<Bitmap> spare_;  // pixels of dropped layers, reused for new ones
    int width_ = 0, height_ = 0;
    size_t layersDrawn_ = 0;
    uint64_t nextId_ = 1;
    bool withPixels_;
};

}  // namespace engine
