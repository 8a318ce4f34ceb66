#pragma once
// Rasterises draw lists into an RGBA8 image in memory: headless runs, tests, screenshots, and
// the window where SDL's renderer is its software one. Triangles are drawn by rasterTriangle
// (TriangleRaster.h: coverage, interpolation, blending); this keeps the frame, the bars around
// the canvas and the layers of what stands still.
#include <span>
#include <vector>

#include "engine/render/LayerCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureStore.h"

namespace engine {

class SoftwareRenderer : public Renderer {
public:
    // `textures` may be null (textured batches are then skipped); it must outlive the renderer.
    SoftwareRenderer(int width, int height, const TextureStore* textures = nullptr);

    void beginFrame(Color clear) override;
    void draw(const DrawList& list) override;
    void endFrame() override { fillCanvas(); }  // a frame that drew nothing
    Bitmap readPixels() override { return image_; }

    int outputWidth() const override { return image_.width; }
    int outputHeight() const override { return image_.height; }
    void setOutputSize(int width, int height) override;

    const Bitmap& image() const { return image_; }

    // A window redraws every frame: with layers on, runs of batches that stand still between
    // frames are drawn from pictures kept of them (see LayerCache). A draw() per frame.
    void setLayers(bool on);
    const LayerCache& layers() const { return layers_; }

private:
    using ClipBox = PixelBox;
    // Draws a batch into `target` (the image or a layer); marks in `touched` the pixels it may cover.
    void drawBatch(const DrawBatch& batch, Bitmap& target, const Affine2& toOutput, const ClipBox& canvas,
                   TileMask* touched);
    void drawLayer(const LayerCache::Step& step, std::span<const DrawBatch> batches, bool opaque,
                   const Affine2& toOutput, const ClipBox& canvas);
    void drawSteps(const std::vector<LayerCache::Step>& steps, std::span<const DrawBatch> batches,
                   const Affine2& toOutput, const ClipBox& canvas, const TileMask* tiles);
    bool drawFromComposite(const std::vector<LayerCache::Step>& steps, std::span<const DrawBatch> batches,
                           const Affine2& toOutput, const ClipBox& canvas);
    static void copyCanvas(const Bitmap& from, Bitmap& to, const ClipBox& canvas);
    static void copyTiles(const Bitmap& from, const TileMask& tiles, Bitmap& to, const ClipBox& canvas);
    static void composite(const Bitmap& layer, const TileMask& tiles, Bitmap& onto, const ClipBox& canvas);
    ClipBox canvasBox() const;
    void fillCanvas();  // the canvas colour beginFrame left to draw (layers on), unless drawn already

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
};

}  // namespace engine
