#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/render/RenderWorker.h"
#include "engine/render/SdlGeometry.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

namespace {
SDL_Rect pixelRect(const Rect& r) {
    // Pixels whose centres are inside, as the software renderer decides.
    int x0 = static_cast<int>(std::ceil(r.x - 0.5f)), y0 = static_cast<int>(std::ceil(r.y - 0.5f));
    int x1 = static_cast<int>(std::ceil(r.x + r.w - 0.5f)), y1 = static_cast<int>(std::ceil(r.y + r.h - 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// The output pixels a batch may draw: its clip within the canvas (both in output pixels).
SDL_Rect clipOf(const DrawBatch& batch, const Rect& canvas, const Affine2& toOutput) {
    return pixelRect(batch.clip ? intersect(canvas, transformBounds(toOutput, *batch.clip)) : canvas);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height, const TextureStore* textures, Drawing drawing)
    : renderer_(renderer), textures_(textures), width_(width), height_(height), textureCache_(renderer, textures) {
    if (!renderer_) {
        log::error("SdlRenderer: no SDL_Renderer given; nothing will be drawn");
        return;
    }
    SDL_RendererInfo info;
    if (drawing == Drawing::Auto && SDL_GetRendererInfo(renderer_, &info) == 0 &&
        std::string_view(info.name) == "software") {
        cpu_ = std::make_unique<SoftwareRenderer>(width, height, textures);
        cpu_->setLayers(true);
        // A second core, where the process has one, draws half of what moves
        // (ZUZU_RENDER_THREADS=1 keeps it to one).
        const char* threads = std::getenv("ZUZU_RENDER_THREADS");
        cpu_->setThreads(threads && *threads ? std::atoi(threads) : RenderWorker::coresAvailable() >= 2 ? 2 : 1);
        if (SDL_Window* window = SDL_RenderGetWindow(renderer_))
            frameLayout_ = PixelLayout::of(SDL_GetWindowPixelFormat(window));
    } else if (drawing == Drawing::Auto && SDL_RenderTargetSupported(renderer_)) {
        premultipliedOver_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        gpuLayers_ = true;
    }
}

SDL_Texture* SdlRenderer::layerTexture(uint64_t id) {
    SDL_Texture*& t = layerTextures_[id];
    if (t) return t;
    t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    if (!t || SDL_SetTextureBlendMode(t, static_cast<SDL_BlendMode>(premultipliedOver_)) != 0) {
        // No render targets or no such blend mode here after all: draw every triangle.
        log::warn("SdlRenderer: layers unavailable (", SDL_GetError(), "); drawing every triangle");
        if (t) SDL_DestroyTexture(t);
        layerTextures_.erase(id);
        gpuLayers_ = false;
        return nullptr;
    }
    return t;
}

void SdlRenderer::dropTargets() {
    for (auto& [id, t] : layerTextures_) SDL_DestroyTexture(t);
    layerTextures_.clear();
    gpuCache_.clear();
    pictures_.clear();
    freePictures();
    atlas_.drop();
    if (compositeTexture_) SDL_DestroyTexture(compositeTexture_);
    compositeTexture_ = nullptr;
}

void SdlRenderer::targetsLost(bool device) {
    dropTargets();
    if (!device) return;
    textureCache_.clear();
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    frameFilled_ = false;
}

void SdlRenderer::setOutputSize(int width, int height) {
    if (width != width_ || height != height_) dropTargets();
    width_ = width, height_ = height;
    if (cpu_ && (cpu_->outputWidth() != width || cpu_->outputHeight() != height)) cpu_->setOutputSize(width, height);
}

void SdlRenderer::draw(const DrawList& list) {
    if (!renderer_) return;
    if (cpu_) {
        cpu_->draw(list);
        return;
    }
    std::span<const DrawBatch> batches = list.batches();
    if (!gpuLayers_) {
        fillCanvas();
        drawGeometry(batches);
        return;
    }
    versions_.resize(batches.size());
    for (size_t i = 0; i < batches.size(); ++i)
        versions_[i] = batches[i].texture && textures_ ? textures_->version(batches[i].texture) : 0;
    const SDL_Color canvasColor = toSdl(clear_);
    const SDL_Rect canvas = pixelRect(letterbox().canvasRect());
    const Affine2 toOutput = letterbox().canvasToOutput();
    const std::vector<LayerCache::Step>& steps = gpuCache_.plan(batches, versions_, width_, height_);
    // What is drawn off the window comes first: the layers made afresh and the pictures of the
    // sprites that moved, so that the window's target is set once and not switched back and
    // forth (a rasteriser behind the API finishes its work at every switch).
    pictureDraws_.assign(batches.size(), {});
    const bool onCanvasColour = canvasPending_;  // not drawn over yet this frame
    for (size_t s = 0; s < steps.size(); ++s) {
        const LayerCache::Step& step = steps[s];
        std::span<const DrawBatch> run = batches.subspan(step.first, step.count);
        if (!step.layer) {
            for (size_t i = step.first; i < step.first + step.count; ++i)
                preparePicture(batches[i], toOutput, pictureDraws_[i]);
            continue;
        }
        SDL_Texture* target = gpuLayers_ ? layerTexture(step.layer->id) : nullptr;
        if (!target) continue;
        // The frame's first layer lies on nothing but the canvas colour: drawn over it, it is
        // opaque and replaces the fill. Batches are clipped to the canvas, so the canvas is
        // all it holds.
        LayerCache::Layer& layer = *step.layer;
        const bool opaque = s == 0 && onCanvasColour;
        const uint64_t background = opaque ? LayerCache::kOpaque | clear_.toRGBA8() : 0;
        if (!step.fresh && layer.drawnOver == background) continue;
        SDL_SetRenderTarget(renderer_, target);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        if (opaque) SDL_SetRenderDrawColor(renderer_, canvasColor.r, canvasColor.g, canvasColor.b, 255);
        else SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        SDL_RenderClear(renderer_);
        layer.covered.reset(width_, height_);
        drawGeometry(run, &layer.covered);
        SDL_SetRenderTarget(renderer_, nullptr);
        layer.drawnOver = background;
        compositeStale_ = true;  // whichever way this frame is drawn
    }
    atlas_.finish(renderer_);

    // The window, whole: its back buffer keeps nothing from the frame before. Where layers
    // lie above what moves (the interface over the pet, the night's shade over the room), the
    // layers together are kept as one opaque picture, copied where nothing moves, and the frame
    // is drawn step by step only in the tiles of what moves.
    if (!onCanvasColour || !drawComposite(batches, steps, canvas)) {
        drawSteps(steps, canvas, onCanvasColour, nullptr, batches);
        fillCanvas();  // a frame of no batches
    }
    freeLayerTextures();
    gpuCache_.remember(batches, versions_);
}

// Targets of layers no longer kept are freed.
void SdlRenderer::freeLayerTextures() {
    for (auto it = layerTextures_.begin(); it != layerTextures_.end();) {
        bool kept = false;
        for (const auto& l : gpuCache_.layers()) kept = kept || l.id == it->first;
        if (kept) {
            ++it;
        } else {
            SDL_DestroyTexture(it->second);
            it = layerTextures_.erase(it);
        }
    }
}

// The frame from the layers' composite (see draw), when the first step is the opaque layer
// and a layer follows what moves; false when it does not apply or its target cannot be had.
bool SdlRenderer::drawComposite(std::span<const DrawBatch> batches, const std::vector<LayerCache::Step>& steps,
                                const SDL_Rect& canvas) {
    if (!gpuLayers_ || steps.size() < 3 || !steps[0].layer) return false;
    bool layerAfterMoving = false, moving = false;
    layerIds_.clear();
    for (const LayerCache::Step& step : steps) {
        if (!step.layer) moving = true;
        else layerIds_.push_back(step.layer->id), layerAfterMoving = layerAfterMoving || moving;
        if (step.layer && !layerTexture(step.layer->id)) return false;
    }
    if (!layerAfterMoving) return false;
    if (!compositeTexture_) {
        compositeTexture_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        if (!compositeTexture_) return false;
        SDL_SetTextureBlendMode(compositeTexture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(compositeTexture_, SDL_ScaleModeNearest);
        compositeIds_.clear();
    }
    // Made again when any layer was since, or others stand in the frame.
    if (compositeStale_ || layerIds_ != compositeIds_) {
        SDL_SetRenderTarget(renderer_, compositeTexture_);
        drawSteps(steps, canvas, true, nullptr, {});
        SDL_SetRenderTarget(renderer_, nullptr);
        compositeIds_ = layerIds_;
        compositeStale_ = false;
    }
    // The tiles of what moves: a picture's box where it goes, else the vertices' box, two
    // pixels more all round (edges that fade, filtering), within the batch's clip.
    const Letterbox lb = letterbox();
    const Affine2 toOutput = lb.canvasToOutput();
    damageTiles_.reset(width_, height_);
    for (const LayerCache::Step& step : steps) {
        if (step.layer) continue;
        for (size_t i = step.first; i < step.first + step.count; ++i) {
            const DrawBatch& b = batches[i];
            PixelBox box;
            if (const PictureDraw& p = pictureDraws_[i]; p.use.id) {
                const PixelBox& u = p.use.box;
                box = pixelBounds(
                    transformBounds(p.use.move, {float(u.x0), float(u.y0), float(u.x1 - u.x0), float(u.y1 - u.y0)}), 2);
            } else if (!b.vertices.empty()) {
                box = pixelBounds(b, toOutput, 2);
            }
            const SDL_Rect clip = clipOf(b, lb.canvasRect(), toOutput);
            damageTiles_.add({std::max(box.x0, clip.x), std::max(box.y0, clip.y), std::min(box.x1, clip.x + clip.w),
                              std::min(box.y1, clip.y + clip.h)});
        }
    }
    // The composite where nothing moves; the tiles of what moves are drawn whole below.
    canvasPending_ = false;
    copyTiles_.reset(width_, height_);
    copyTiles_.add({canvas.x, canvas.y, canvas.x + canvas.w, canvas.y + canvas.h});
    copyTiles_.subtract(damageTiles_);
    SDL_RenderSetClipRect(renderer_, &canvas);
    copyCovered(compositeTexture_, copyTiles_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    drawSteps(steps, canvas, true, &damageTiles_, batches);
    return true;
}

// The steps in order over the current target: each layer copied where it covers anything (the
// first one without blending when `firstOpaque`: it covers the canvas), and the batches between
// them drawn one by one, unless `batches` is empty (the layers alone). With `tiles`, layers are
// copied only there (what is drawn one by one lies within them).
void SdlRenderer::drawSteps(const std::vector<LayerCache::Step>& steps, const SDL_Rect& canvas, bool firstOpaque,
                            const TileMask* tiles, std::span<const DrawBatch> batches) {
    for (size_t s = 0; s < steps.size(); ++s) {
        const LayerCache::Step& step = steps[s];
        SDL_Texture* target = step.layer && gpuLayers_ ? layerTexture(step.layer->id) : nullptr;
        if (!target) {
            if (batches.empty()) continue;
            fillCanvas();
            drawGeometry(batches.subspan(step.first, step.count), nullptr, pictureDraws_.data() + step.first);
            continue;
        }
        // Within the canvas: a layer holds nothing else, and rectangles of whole tiles may reach
        // into the bars around it.
        SDL_RenderSetClipRect(renderer_, &canvas);
        canvasPending_ = false;
        if (s == 0 && firstOpaque) {
            SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
            if (tiles) copyCovered(target, *tiles);
            else SDL_RenderCopy(renderer_, target, &canvas, &canvas);
            continue;
        }
        SDL_SetTextureBlendMode(target, static_cast<SDL_BlendMode>(premultipliedOver_));
        if (!tiles) {
            copyCovered(target, step.layer->covered);
            continue;
        }
        copyTiles_ = step.layer->covered;
        copyTiles_.intersect(*tiles);
        copyCovered(target, copyTiles_);
    }
}

SdlRenderer::~SdlRenderer() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (compositeTexture_) SDL_DestroyTexture(compositeTexture_);
    for (auto& [id, t] : layerTextures_) SDL_DestroyTexture(t);
}

void SdlRenderer::beginFrame(Color clear) {
    if (!renderer_) return;
    if (cpu_) {
        cpu_->setBarColor(barColor());
        cpu_->beginFrame(clear);
        return;
    }
    textureCache_.freeGone();
    pictures_.beginFrame(width_, height_);
    freePictures();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color bars = toSdl(barColor());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
    // Only the bars: the canvas is filled or covered below, and on a rasteriser behind the API
    // every pixel written twice costs.
    const SDL_Rect c = pixelRect(letterbox().canvasRect());
    const SDL_Rect around[4] = {{0, 0, width_, c.y},
                                {0, c.y + c.h, width_, height_ - c.y - c.h},
                                {0, c.y, c.x, c.h},
                                {c.x + c.w, c.y, width_ - c.x - c.w, c.h}};
    for (const SDL_Rect& r : around)
        if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
    // The canvas is filled when the frame's first batches come (draw), unless a layer covers it.
    clear_ = clear;
    canvasPending_ = true;
}

void SdlRenderer::fillCanvas() {
    if (!canvasPending_) return;
    canvasPending_ = false;
    SDL_Rect canvas = pixelRect(letterbox().canvasRect());
    SDL_Color c = toSdl(clear_);
    SDL_RenderSetClipRect(renderer_, &canvas);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &canvas);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::drawGeometry(std::span<const DrawBatch> batches, TileMask* touched, const PictureDraw* pictures) {
    Letterbox lb = letterbox();
    Affine2 toOutput = lb.canvasToOutput();
    Rect canvas = lb.canvasRect();
    // Consecutive batches with the same texture, clip and blending go to SDL in one call.
    struct State {
        SDL_Texture* texture = nullptr;
        SDL_Rect clip{0, 0, 0, 0};
        SDL_BlendMode blend = SDL_BLENDMODE_INVALID;
        bool operator==(const State& o) const {
            return texture == o.texture && blend == o.blend && clip.x == o.clip.x && clip.y == o.clip.y &&
                   clip.w == o.clip.w && clip.h == o.clip.h;
        }
    };
    State pending;
    SDL_BlendMode drawBlend = SDL_BLENDMODE_INVALID;
    vertices_.clear();
    indices_.clear();
    auto flush = [&] {
        if (indices_.empty()) return;
        SDL_RenderSetClipRect(renderer_, &pending.clip);
        // Untextured geometry blends with the draw blend mode: none where every vertex is opaque.
        if (!pending.texture && pending.blend != drawBlend)
            SDL_SetRenderDrawBlendMode(renderer_, drawBlend = pending.blend);
        if (SDL_RenderGeometry(renderer_, pending.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                               indices_.data(), static_cast<int>(indices_.size())) != 0)
            log::error("SdlRenderer: SDL_RenderGeometry failed: ", SDL_GetError());
        vertices_.clear();
        indices_.clear();
    };
    for (const DrawBatch& batch : batches) {
        State state;
        if (batch.texture != 0 && !(state.texture = textureCache_.get(batch.texture))) continue;
        state.clip = clipOf(batch, canvas, toOutput);
        if (state.clip.w <= 0 || state.clip.h <= 0) continue;
        if (const size_t at = &batch - batches.data(); pictures && pictures[at].use.id) {
            const PixelBox& place = pictures[at].place;
            const PictureCache::Use& use = pictures[at].use;
            const State picture{atlas_.texture(renderer_, width_, height_, premultipliedOver_), state.clip,
                                SDL_BLENDMODE_BLEND};
            if (!(picture == pending)) {
                flush();
                pending = picture;
            }
            // The picture's box, moved to where the sprite is now, sampling its place inside
            // the gutter.
            const PixelBox& b = use.box;
            const SDL_Color white{255, 255, 255, 255};
            const int base = static_cast<int>(vertices_.size());
            for (auto [x, y] : {std::pair{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}}) {
                const Vec2 p = use.move.apply({float(x), float(y)});
                vertices_.push_back({{p.x, p.y}, white, {atlas_.u(place, b, x), atlas_.v(place, b, y)}});
            }
            for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
            continue;
        }
        bool opaque = !state.texture;
        for (const Vertex& v : batch.vertices) opaque = opaque && v.color.a >= 1.f;
        state.blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (!(state == pending)) {
            flush();
            pending = state;
        }
        const size_t first = indices_.size();
        appendSdlGeometry(batch, toOutput, vertices_, indices_);
        if (touched) cover(*touched, first, state.clip);
    }
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::preparePicture(const DrawBatch& batch, const Affine2& toOutput, PictureDraw& out) {
    if (!gpuLayers_ || !atlas_.texture(renderer_, width_, height_, premultipliedOver_)) return;
    PictureCache::Use use = pictures_.use(batch, toOutput);
    if (!use.id) return;
    const PixelBox* place = atlas_.find(use.id);
    // A picture whose pixels went when the atlas was started again is drawn anew.
    if (!use.redraw && !place) use = pictures_.redraw(use.id, batch, toOutput);
    if (!use.id) return;
    if (use.redraw) {
        // Until the atlas starts again, a sprite without a place is drawn as triangles.
        if (!(place = atlas_.placeFor(use.id, use.box))) return;
        atlas_.draw(batch, *place, use.box, toOutput);
    }
    out = {use, *place};
}

void SdlRenderer::freePictures() {
    for (uint64_t id : pictures_.takeDropped()) atlas_.forget(id);
    atlas_.startAgainIfFull();
}

// Marks the pixels the triangles from indices_[first] on may cover, within the clip.
void SdlRenderer::cover(TileMask& mask, size_t first, const SDL_Rect& clip) const {
    for (size_t i = first; i + 2 < indices_.size(); i += 3) {
        const SDL_FPoint& a = vertices_[indices_[i]].position;
        const SDL_FPoint& b = vertices_[indices_[i + 1]].position;
        const SDL_FPoint& c = vertices_[indices_[i + 2]].position;
        // A pixel is covered when its centre is inside: floor/ceil keep the box conservative.
        const int x0 = static_cast<int>(std::floor(std::min({a.x, b.x, c.x})));
        const int y0 = static_cast<int>(std::floor(std::min({a.y, b.y, c.y})));
        const int x1 = static_cast<int>(std::ceil(std::max({a.x, b.x, c.x})));
        const int y1 = static_cast<int>(std::ceil(std::max({a.y, b.y, c.y})));
        mask.add(
            {std::max(x0, clip.x), std::max(y0, clip.y), std::min(x1, clip.x + clip.w), std::min(y1, clip.y + clip.h)});
    }
}

// The layer's target over the frame where it covers anything: one textured quad per rectangle
// of covered tiles, all in one call.
void SdlRenderer::copyCovered(SDL_Texture* target, const TileMask& covered) {
    vertices_.clear();
    indices_.clear();
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    for (const PixelBox& r : covered.rects()) {
        const int base = static_cast<int>(vertices_.size());
        const float x0 = float(r.x0), y0 = float(r.y0), x1 = float(r.x1), y1 = float(r.y1);
        const SDL_Color white{255, 255, 255, 255};
        vertices_.push_back({{x0, y0}, white, {x0 / w, y0 / h}});
        vertices_.push_back({{x1, y0}, white, {x1 / w, y0 / h}});
        vertices_.push_back({{x1, y1}, white, {x1 / w, y1 / h}});
        vertices_.push_back({{x0, y1}, white, {x0 / w, y1 / h}});
        for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    if (!indices_.empty() && SDL_RenderGeometry(renderer_, target, vertices_.data(), static_cast<int>(vertices_.size()),
                                                indices_.data(), static_cast<int>(indices_.size())) != 0)
        log::error("SdlRenderer: SDL_RenderGeometry failed: ", SDL_GetError());
}

void SdlRenderer::endFrame() {
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!cpu_) {
        fillCanvas();  // a frame that drew nothing
        return;
    }
    const Bitmap& image = cpu_->image();
    if (image.empty()) return;
    int w = 0, h = 0;
    if (frame_) SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
    if (!frame_ || w != image.width || h != image.height) {
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ =
            SDL_CreateTexture(renderer_, frameLayout_.format(), SDL_TEXTUREACCESS_STREAMING, image.width, image.height);
        if (!frame_) {
            log::error("SdlRenderer: cannot create the frame's texture: ", SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
        frameFilled_ = false;
    }
    // Only the tiles the frame changed, where the texture holds the frame before: SDL's
    // software renderer keeps a streaming texture's pixels as they were left (its surface), so
    // a rectangle locked and packed leaves the rest as it stood.
    const TileMask* changed = frameFilled_ ? cpu_->changedTiles() : nullptr;
    const PixelBox whole{0, 0, image.width, image.height};
    for (const PixelBox& box : changed ? changed->rects() : std::span<const PixelBox>(&whole, 1)) {
        const SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(frame_, &r, &pixels, &pitch) != 0) {
            log::error("SdlRenderer: cannot lock the frame's texture: ", SDL_GetError());
            frameFilled_ = false;
            return;
        }
        for (int y = 0; y < r.h; ++y)
            frameLayout_.pack(image.at(r.x, r.y + y),
                              reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + size_t(y) * pitch), r.w);
        SDL_UnlockTexture(frame_);
    }
    frameFilled_ = true;
    // The window's surface, too, keeps what was copied to it (SDL's software renderer draws
    // into the window's own framebuffer and presents it whole): only the changed tiles are
    // copied on, the whole picture when it may have changed anywhere.
    if (!changed) {
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        return;
    }
    for (const PixelBox& box : changed->rects()) {
        const SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
        SDL_RenderCopy(renderer_, frame_, &r, &r);
    }
}

Bitmap SdlRenderer::readPixels() {
    if (!renderer_ || width_ <= 0 || height_ <= 0) return {};
    if (cpu_) return cpu_->readPixels();
    Bitmap image(width_, height_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), width_ * 4) != 0) {
        log::error("SdlRenderer: SDL_RenderReadPixels failed: ", SDL_GetError());
        return {};
    }
    return image;
}

}  // namespace engine
