#pragma once
// Rasterises draw lists into an RGBA8 image in memory: headless runs, tests, screenshots, and
// the window where SDL's renderer is its software one. Triangles are drawn by rasterTriangle
// (TriangleRaster.h: coverage, interpolation, blending); this keeps the frame, the bars around
// the canvas and the layers of what stands still.
#include <span>
#include <vector>

#include <memory>

#include "engine/render/LayerCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureStore.h"

namespace engine {

class SoftwareRenderer : public Renderer {
public:
    // `textures` may be null (textured batches are then skipped); it must outlive the renderer.
    SoftwareRenderer(int width, int height, const TextureStore* textures = nullptr);
    ~SoftwareRenderer() override;

    void beginFrame(Color clear) override;
    void draw(const DrawList& list) override;
    void endFrame() override;
    Bitmap readPixels() override { return image_; }

    int outputWidth() const override { return image_.width; }
    int outputHeight() const override { return image_.height; }
    void setOutputSize(int width, int height) override;

    const Bitmap& image() const { return image_; }

    // A window redraws every frame: with layers on, runs of batches that stand still between
    // frames are drawn from pictures kept of them (see LayerCache). A draw() per frame.
    // Layers on, the image is also kept from frame to frame: where the frame's layers are
    // the very ones of the frame before, only the tiles of what moves now or moved then are
    // drawn again (the rest of the image is what it would be drawn anew).
    void setLayers(bool on);
    const LayerCache& layers() const { return layers_; }
    // The tiles of the image the last frame changed; null when it may have changed anywhere
    // (the first frame, new layers, another size or colour): a window copies only these on.
    const TileMask* changedTiles() const { return changedAll_ ? nullptr : &redraw_; }
    uint64_t framesKept() const { return framesKept_; }  // frames drawn over the one before
    // The next frame is drawn whole, not over this one (the image was written to from outside).
    void redrawWhole() { kept_ = false; }
    // Threads that draw a frame's tiles, each its own band of rows (1 or 2; 1 by default): the
    // same bytes either way.
    void setThreads(int threads);

private:
    using ClipBox = PixelBox;
    // Draws a batch into `target` (the image or a layer); marks in `touched` the pixels it may cover.
    void drawBatch(const DrawBatch& batch, Bitmap& target, const Affine2& toOutput, const ClipBox& canvas,
                   TileMask* touched);
    bool drawLayer(const LayerCache::Step& step, std::span<const DrawBatch> batches, bool opaque,
                   const Affine2& toOutput, const ClipBox& canvas);
    void drawSteps(const std::vector<LayerCache::Step>& steps, std::span<const DrawBatch> batches,
                   const Affine2& toOutput, const ClipBox& canvas, const TileMask* tiles, TileMask& scratch);
    // drawSteps in the tiles, in two bands of rows at once where there is a worker.
    void drawTiles(const std::vector<LayerCache::Step>& steps, std::span<const DrawBatch> batches,
                   const Affine2& toOutput, const ClipBox& canvas, const TileMask& tiles);
    bool drawFromComposite(const std::vector<LayerCache::Step>& steps, std::span<const DrawBatch> batches,
                           const Affine2& toOutput, const ClipBox& canvas);
    static void copyCanvas(const Bitmap& from, Bitmap& to, const ClipBox& canvas);
    static void copyTiles(const Bitmap& from, const TileMask& tiles, Bitmap& to, const ClipBox& canvas);
    static void composite(const Bitmap& layer, const TileMask& tiles, Bitmap& onto, const ClipBox& canvas);
    ClipBox canvasBox() const;
    void fillCanvas();  // the canvas colour beginFrame left to draw (layers on), unless drawn already
    void fillBars();    // the bars beginFrame left to draw (layers on), unless drawn already
    bool keepsLastFrame(const ClipBox& canvas) const;

    Bitmap image_;
    const TextureStore* textures_;
    bool layersOn_ = false;
    LayerCache layers_;
    std::vector<uint64_t> versions_;
    // The layers of the last frame drawn together (see drawFromComposite), and which they were.
    Bitmap composite_;
    std::vector<uint64_t> layerIds_, compositeIds_;
    bool compositeStale_ = true;
    TileMask damage_, scratch_;
    Color clear_;
    bool canvasPending_ = false;
    bool barsPending_ = false;
    // The image as the last frame left it, drawn with layers: its layers' ids, the tiles of
    // what was drawn one by one in it, and the colours and canvas it was drawn with.
    bool kept_ = false;
    std::vector<uint64_t> keptIds_;
    TileMask lastDamage_, redraw_;
    uint32_t keptClear_ = 0, keptBars_ = 0;
    ClipBox keptCanvas_;
    bool changedAll_ = true;
    uint64_t framesKept_ = 0;
    std::unique_ptr<class RenderWorker> worker_;
    TileMask bandScratch_;
};

}  // namespace engine
