#pragma once
// Draws draw lists on an SDL_Renderer with SDL_RenderGeometry. The window layer owns the
// window and the SDL_Renderer and tells this class the output size; this class owns only the
// SDL textures it makes: the TextureStore's images (SdlTextureCache) and its own targets.
// On SDL's software renderer the frame is drawn by this game's own rasteriser with layers
// (SoftwareRenderer::setLayers: what stands still is not drawn again) and handed to SDL as one
// texture: SDL's software triangles blend slowly and allocate per triangle, and the picture is
// then the very one headless screenshots show. Elsewhere (a GPU) triangles go to
// SDL_RenderGeometry, batches whose vertices are all opaque without blending, and what stands
// still is drawn once into render targets (the same LayerCache plan) and copied from there:
// drawn with the usual blending into a transparent target, a layer holds premultiplied
// colours, and is copied "over" with a premultiplied blend mode. A layer that begins the frame
// (the room, under everything) is drawn instead over the canvas colour, so that it is opaque
// and copied without blending in place of the canvas fill: on a software rasteriser behind an
// accelerated API (Mesa's llvmpipe) a blended full-window copy and the fill under it were most
// of the frame. Sprites that move from frame to frame are drawn from pictures of their own
// (PictureCache) as one quad each. Where layers lie above what moves, the frame's layers are
// also kept drawn together as one opaque picture, copied where nothing moves, and the frame is
// drawn step by step only in the tiles of what moves.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/LayerCache.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/PictureCache.h"
#include "engine/render/PixelLayout.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/render/TextureStore.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Rect;

namespace engine {

class SdlRenderer : public Renderer {
public:
    enum class Drawing {
        Auto,      // the own rasteriser on SDL's software renderer, else SDL_RenderGeometry
        Geometry,  // always SDL_RenderGeometry
    };
    // `renderer` and `textures` must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, int width, int height, const TextureStore* textures = nullptr,
                Drawing drawing = Drawing::Auto);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void beginFrame(Color clear) override;
    void draw(const DrawList& list) override;
    // Does not present: the window layer calls SDL_RenderPresent (after any readPixels).
    void endFrame() override;
    Bitmap readPixels() override;

    int outputWidth() const override { return width_; }
    int outputHeight() const override { return height_; }
    void setOutputSize(int width, int height) override;

    // The render targets' pixels were lost (SDL_RENDER_TARGETS_RESET), or every texture's
    // (`device`: SDL_RENDER_DEVICE_RESET): what was kept in them is made again.
    void targetsLost(bool device);
    size_t uploads() const { return textureCache_.uploads(); }  // texture uploads so far
    // The game's own rasteriser draws the frames (SDL's software renderer), else null.
    const class SoftwareRenderer* rasteriser() const { return cpu_.get(); }

private:
    // A batch drawn from its picture: the picture's use and its place in the atlas.
    struct PictureDraw {
        PictureCache::Use use;  // use.id 0: the batch's triangles
        PixelBox place;
    };
    // `touched`, when given, is marked where the batches may draw (a layer being made).
    // `pictures`, when given, says per batch whether it is drawn from its picture.
    void drawGeometry(std::span<const DrawBatch> batches, TileMask* touched = nullptr,
                      const PictureDraw* pictures = nullptr);
    // Decides whether a batch drawn one by one is drawn from its picture, and draws the picture
    // into the atlas where it must be.
    void preparePicture(const DrawBatch& batch, const Affine2& toOutput, PictureDraw& out);
    void dropTargets();   // the layers and the atlas, made again when needed
    void freePictures();  // the places of pictures the cache dropped
    void cover(TileMask& mask, size_t first, const SDL_Rect& clip) const;
    void copyCovered(SDL_Texture* target, const TileMask& covered);
    SDL_Texture* layerTexture(uint64_t id);
    void fillCanvas();  // the canvas colour beginFrame left to draw, unless drawn already
    void freeLayerTextures();
    bool drawComposite(std::span<const DrawBatch> batches, const std::vector<LayerCache::Step>& steps,
                       const SDL_Rect& canvas);
    void drawSteps(const std::vector<LayerCache::Step>& steps, const SDL_Rect& canvas, bool firstOpaque,
                   const TileMask* tiles, std::span<const DrawBatch> batches);

    SDL_Renderer* renderer_;
    const TextureStore* textures_;
    int width_, height_;
    SdlTextureCache textureCache_;
    std::unique_ptr<class SoftwareRenderer> cpu_;
    // cpu_'s picture goes to SDL in the window's own layout where it can (8 bits a channel), so
    // that SDL copies it to the window without converting every pixel.
    PixelLayout frameLayout_;
    SDL_Texture* frame_ = nullptr;      // cpu_'s picture, output-sized
    bool frameFilled_ = false;          // frame_ holds cpu_'s last picture
    std::vector<SDL_Vertex> vertices_;  // kept from batch to batch and frame to frame
    std::vector<int> indices_;
    bool gpuLayers_ = false;
    LayerCache gpuCache_{false};
    std::vector<uint64_t> versions_;
    std::unordered_map<uint64_t, SDL_Texture*> layerTextures_;
    // The pictures of moving sprites, all in one atlas so that consecutive ones are one call.
    PictureCache pictures_;
    PictureAtlas atlas_;
    std::vector<PictureDraw> pictureDraws_;  // this frame's, per batch
    int premultipliedOver_ = 0;              // an SDL_BlendMode
    // The frame's layers drawn together over the canvas colour (see draw), the ids of the
    // layers it holds, whether a layer was drawn since, and the tiles of what moves this frame.
    SDL_Texture* compositeTexture_ = nullptr;
    bool compositeStale_ = true;
    std::vector<uint64_t> compositeIds_, layerIds_;
    TileMask damageTiles_, copyTiles_;
    Color clear_;                 // the canvas colour of this frame
    bool canvasPending_ = false;  // beginFrame's canvas fill not drawn yet
};

}  // namespace engine
