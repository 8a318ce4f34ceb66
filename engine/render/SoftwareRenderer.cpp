#include "engine/render/SoftwareRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/render/RenderWorker.h"
#include "engine/render/TriangleRaster.h"

namespace engine {

namespace {

void fillRow(uint8_t* d, int count, uint32_t rgba) {
    uint8_t px[4] = {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)};
    uint32_t word;
    std::memcpy(&word, px, 4);
    auto* w = reinterpret_cast<uint32_t*>(d);  // rows are 4-byte aligned: vector<uint8_t> storage
    std::fill(w, w + count, word);
}

// Premultiplied "over" of one pixel: d = s + d * (255 - a) / 255, rounded.
inline void over(const uint8_t* s, uint8_t* d) {
    const unsigned a = s[3];
    if (a == 0) return;
    if (a == 255) {
        std::memcpy(d, s, 4);
        return;
    }
    const unsigned inv = 255 - a;
    for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(std::min(255u, s[c] + (d[c] * inv + 127) / 255));
    d[3] = static_cast<uint8_t>(a + (d[3] * inv + 127) / 255);
}

// The same for four pixels at once, in 16-bit lanes (the compiler's vector types: SIMD where
// there is any), giving the very bytes over() gives: (x + 127) / 255 is x / 255 rounded, which
// is (t + (t >> 8)) >> 8 for t = x + 128.
inline void over4(const uint8_t* s, uint8_t* d) {
    using Bytes = uint8_t __attribute__((vector_size(16)));
    using Wide = uint16_t __attribute__((vector_size(32)));
    Bytes sb, db;
    std::memcpy(&sb, s, 16);
    std::memcpy(&db, d, 16);
    const Wide sw = __builtin_convertvector(sb, Wide), dw = __builtin_convertvector(db, Wide);
    const Wide alpha = __builtin_shufflevector(sw, sw, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
    const Wide t = dw * (255 - alpha) + 128;
    Wide out = sw + ((t + (t >> 8)) >> 8);
    out = out > 255 ? 255 : out;
    const Bytes ob = __builtin_convertvector(out, Bytes);
    std::memcpy(d, &ob, 16);
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height, const TextureStore* textures)
    : image_(width, height), textures_(textures) {}

SoftwareRenderer::~SoftwareRenderer() = default;

void SoftwareRenderer::setThreads(int threads) {
    if (threads > 1 && !worker_) worker_ = std::make_unique<RenderWorker>();
    else if (threads <= 1) worker_.reset();
}

void SoftwareRenderer::setOutputSize(int width, int height) {
    image_ = Bitmap(width, height);
    layers_.clear();
    composite_ = Bitmap();
    kept_ = false;
}

void SoftwareRenderer::setLayers(bool on) {
    layersOn_ = on;
    if (!on) layers_.clear(), composite_ = Bitmap();
    kept_ = false;
}

SoftwareRenderer::ClipBox SoftwareRenderer::canvasBox() const {
    Rect r = letterbox().canvasRect();
    // Pixels whose centres lie inside the rectangle.
    auto lo = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
    return {std::max(0, lo(r.x)), std::max(0, lo(r.y)), std::min(image_.width, lo(r.x + r.w)),
            std::min(image_.height, lo(r.y + r.h))};
}

void SoftwareRenderer::beginFrame(Color clear) {
    changedAll_ = true;
    if (image_.empty()) return;
    // With layers, the canvas is filled when the first batches are drawn directly: a first layer
    // covers it with its own opaque pixels. The bars wait too: a frame drawn over the last one
    // has them already.
    clear_ = clear;
    canvasPending_ = layersOn_;
    barsPending_ = layersOn_;
    if (!layersOn_) fillBars();
}

void SoftwareRenderer::fillBars() {
    barsPending_ = false;
    ClipBox box = canvasBox();
    uint32_t bars = barColor().toRGBA8(), c = clear_.toRGBA8();
    for (int y = 0; y < image_.height; ++y) {
        if (y < box.y0 || y >= box.y1 || box.x0 >= box.x1) {
            fillRow(image_.at(0, y), image_.width, bars);
            continue;
        }
        fillRow(image_.at(0, y), box.x0, bars);
        if (!canvasPending_) fillRow(image_.at(box.x0, y), box.x1 - box.x0, c);
        if (box.x1 < image_.width) fillRow(image_.at(box.x1, y), image_.width - box.x1, bars);
    }
}

void SoftwareRenderer::endFrame() {
    // A frame that drew nothing: the whole image, as without layers.
    if (barsPending_) {
        fillBars();
        kept_ = false;
    }
    fillCanvas();
}

void SoftwareRenderer::fillCanvas() {
    if (!canvasPending_) return;
    canvasPending_ = false;
    ClipBox box = canvasBox();
    for (int y = box.y0; y < box.y1 && box.x0 < box.x1; ++y)
        fillRow(image_.at(box.x0, y), box.x1 - box.x0, clear_.toRGBA8());
}

void SoftwareRenderer::draw(const DrawList& list) {
    if (image_.empty()) return;
    Letterbox lb = letterbox();
    Affine2 toOutput = lb.canvasToOutput();
    ClipBox canvas = canvasBox();
    std::span<const DrawBatch> batches = list.batches();
    if (!layersOn_) {
        for (const DrawBatch& batch : batches) drawBatch(batch, image_, toOutput, canvas, nullptr);
        return;
    }
    versions_.resize(batches.size());
    for (size_t i = 0; i < batches.size(); ++i)
        versions_[i] = batches[i].texture && textures_ ? textures_->version(batches[i].texture) : 0;
    const std::vector<LayerCache::Step>& steps = layers_.plan(batches, versions_, image_.width, image_.height);
    // The frame's first step lies on nothing but the canvas colour: a layer there is drawn
    // over it, opaque, and copied in place of the canvas fill.
    bool layerDrawn = false;
    layerIds_.clear();
    damage_.reset(image_.width, image_.height);
    for (size_t s = 0; s < steps.size(); ++s) {
        const LayerCache::Step& step = steps[s];
        if (step.layer) {
            layerDrawn = drawLayer(step, batches, s == 0, toOutput, canvas) || layerDrawn;
            layerIds_.push_back(step.layer->id);
            continue;
        }
        // The tiles of what is drawn one by one: its vertices' box, a pixel more all round.
        for (size_t i = step.first; i < step.first + step.count; ++i) damage_.add(pixelBounds(batches[i], toOutput, 1));
    }
    if (!layerDrawn && keepsLastFrame(canvas)) {
        // Over the last frame: its layers stand as they were, so only where something is drawn
        // one by one, now or in the last frame, can a pixel differ. There the frame is drawn
        // step by step as a whole one would be (what is drawn one by one lies in those tiles).
        redraw_ = damage_;
        redraw_.unite(lastDamage_);
        if (steps.empty() || !steps[0].layer) {
            for (const ClipBox& t : redraw_.rects()) {
                const int x0 = std::max(t.x0, canvas.x0), x1 = std::min(t.x1, canvas.x1);
                for (int y = std::max(t.y0, canvas.y0); y < std::min(t.y1, canvas.y1) && x0 < x1; ++y)
                    fillRow(image_.at(x0, y), x1 - x0, clear_.toRGBA8());
            }
        }
        canvasPending_ = barsPending_ = false;
        drawTiles(steps, batches, toOutput, canvas, redraw_);
        changedAll_ = false;
        ++framesKept_;
    } else {
        fillBars();
        if (!drawFromComposite(steps, batches, toOutput, canvas))
            drawSteps(steps, batches, toOutput, canvas, nullptr, scratch_);
        fillCanvas();  // a frame of no batches
    }
    layers_.remember(batches, versions_);
    kept_ = true;
    keptIds_ = layerIds_;
    lastDamage_ = damage_;
    keptClear_ = clear_.toRGBA8(), keptBars_ = barColor().toRGBA8(), keptCanvas_ = canvas;
}

// Whether the image holds the last frame drawn with layers, with this frame's colours and canvas
// and the very layers this frame has.
bool SoftwareRenderer::keepsLastFrame(const ClipBox& canvas) const {
    return kept_ && keptIds_ == layerIds_ && keptClear_ == clear_.toRGBA8() && keptBars_ == barColor().toRGBA8() &&
           keptCanvas_.x0 == canvas.x0 && keptCanvas_.y0 == canvas.y0 && keptCanvas_.x1 == canvas.x1 &&
           keptCanvas_.y1 == canvas.y1;
}

// A layer's batches drawn into its pixels, when it was just made or lay over something else.
// Whether it was drawn.
bool SoftwareRenderer::drawLayer(const LayerCache::Step& step, std::span<const DrawBatch> batches, bool opaque,
                                 const Affine2& toOutput, const ClipBox& canvas) {
    LayerCache::Layer& layer = *step.layer;
    const uint64_t background = opaque ? LayerCache::kOpaque | clear_.toRGBA8() : 0;
    if (!step.fresh && layer.drawnOver == background) return false;
    if (!step.fresh) layer.pixels.fill(0);
    layer.covered.reset(image_.width, image_.height);
    if (opaque) {
        for (int y = canvas.y0; y < canvas.y1 && canvas.x0 < canvas.x1; ++y)
            fillRow(layer.pixels.at(canvas.x0, y), canvas.x1 - canvas.x0, clear_.toRGBA8());
        layer.covered.add(canvas);
    }
    for (size_t i = step.first; i < step.first + step.count; ++i)
        drawBatch(batches[i], layer.pixels, toOutput, canvas, &layer.covered);
    layer.drawnOver = background;
    compositeStale_ = true;
    return true;
}

// The steps in order onto the image: the first layer copied, later ones "over" it, and the
// batches between them drawn one by one. With `tiles`, layers only there (what is drawn one
// by one lies within them).
void SoftwareRenderer::drawSteps(const std::vector<LayerCache::Step>& steps, std::span<const DrawBatch> batches,
                                 const Affine2& toOutput, const ClipBox& canvas, const TileMask* tiles,
                                 TileMask& scratch) {
    for (size_t s = 0; s < steps.size(); ++s) {
        const LayerCache::Step& step = steps[s];
        if (!step.layer) {
            fillCanvas();
            for (size_t i = step.first; i < step.first + step.count; ++i)
                drawBatch(batches[i], image_, toOutput, canvas, nullptr);
            continue;
        }
        const LayerCache::Layer& layer = *step.layer;
        if (s > 0) {
            if (tiles) {
                scratch = layer.covered;
                scratch.intersect(*tiles);
            }
            composite(layer.pixels, tiles ? scratch : layer.covered, image_, canvas);
            continue;
        }
        if (tiles) copyTiles(layer.pixels, *tiles, image_, canvas);
        else copyCanvas(layer.pixels, image_, canvas);
        // Written only when it is not so already: two bands run this at once (drawTiles).
        if (canvasPending_) canvasPending_ = false;
    }
}

// When layers lie above what moves (the interface over the pet, the night's shade over the
// room), the layers together are kept as one opaque picture, copied where nothing moves, and
// the frame is drawn step by step only in the tiles of what moves: blending a shade over the
// whole canvas was a fifth of a moving frame at night. The same bytes as step by step: where
// nothing moves, the picture is those very steps. False when it does not apply.
bool SoftwareRenderer::drawFromComposite(const std::vector<LayerCache::Step>& steps, std::span<const DrawBatch> batches,
                                         const Affine2& toOutput, const ClipBox& canvas) {
    if (steps.size() < 3 || !steps[0].layer) return false;
    bool moving = false, layerAfterMoving = false;
    for (const LayerCache::Step& step : steps) {
        if (!step.layer) moving = true;
        else layerAfterMoving = layerAfterMoving || moving;
    }
    if (!layerAfterMoving) return false;
    if (composite_.width != image_.width || composite_.height != image_.height) {
        composite_ = Bitmap(image_.width, image_.height);
        compositeStale_ = true;
    }
    if (compositeStale_ || layerIds_ != compositeIds_) {
        copyCanvas(steps[0].layer->pixels, composite_, canvas);
        for (size_t s = 1; s < steps.size(); ++s)
            if (steps[s].layer) composite(steps[s].layer->pixels, steps[s].layer->covered, composite_, canvas);
        compositeIds_ = layerIds_;
        compositeStale_ = false;
    }
    // The tiles of what moves (damage_, found by draw()).
    scratch_.reset(image_.width, image_.height);
    scratch_.add(canvas);
    scratch_.subtract(damage_);
    copyTiles(composite_, scratch_, image_, canvas);
    canvasPending_ = false;
    drawTiles(steps, batches, toOutput, canvas, damage_);
    return true;
}

// Below this many pixels of tiles a frame is drawn on one thread: handing half over costs more.
constexpr long kBandPixels = 32 * 1024;

void SoftwareRenderer::drawTiles(const std::vector<LayerCache::Step>& steps, std::span<const DrawBatch> batches,
                                 const Affine2& toOutput, const ClipBox& canvas, const TileMask& tiles) {
    long area = 0;
    for (const ClipBox& t : tiles.rects()) area += long(t.x1 - t.x0) * (t.y1 - t.y0);
    if (!worker_ || area < kBandPixels) {
        drawSteps(steps, batches, toOutput, canvas, &tiles, scratch_);
        return;
    }
    // The row of tiles that halves the tiles' pixels: a band is the canvas above it, the other
    // the canvas below, and every batch and layer is cut to its band (TriangleRaster: a cut
    // triangle draws the very bytes it draws whole).
    int split = canvas.y0;
    long above = 0;
    for (int y = canvas.y0; y < canvas.y1 && above * 2 < area; y += TileMask::kTile) {
        const int row0 = y / TileMask::kTile * TileMask::kTile, row1 = row0 + TileMask::kTile;
        for (const ClipBox& t : tiles.rects())
            if (t.y0 < row1 && t.y1 > row0) above += long(t.x1 - t.x0) * (std::min(t.y1, row1) - std::max(t.y0, row0));
        split = std::min(canvas.y1, row1);
    }
    struct Band {
        SoftwareRenderer* self;
        const std::vector<LayerCache::Step>* steps;
        std::span<const DrawBatch> batches;
        const Affine2* toOutput;
        ClipBox box;
        const TileMask* tiles;
        TileMask* scratch;
        static void run(void* arg) {
            Band& b = *static_cast<Band*>(arg);
            b.self->drawSteps(*b.steps, b.batches, *b.toOutput, b.box, b.tiles, *b.scratch);
        }
    };
    Band lower{this, &steps, batches, &toOutput, {canvas.x0, split, canvas.x1, canvas.y1}, &tiles, &bandScratch_};
    worker_->start(&Band::run, &lower);
    Band upper{this, &steps, batches, &toOutput, {canvas.x0, canvas.y0, canvas.x1, split}, &tiles, &scratch_};
    Band::run(&upper);
    worker_->wait();
}

// `from`'s pixels copied onto `to` over the whole canvas.
void SoftwareRenderer::copyCanvas(const Bitmap& from, Bitmap& to, const ClipBox& canvas) {
    for (int y = canvas.y0; y < canvas.y1 && canvas.x0 < canvas.x1; ++y)
        std::memcpy(to.at(canvas.x0, y), from.at(canvas.x0, y), size_t(canvas.x1 - canvas.x0) * 4);
}

// `from`'s pixels copied onto `to` in the tiles, within the canvas (a tile may reach past it).
void SoftwareRenderer::copyTiles(const Bitmap& from, const TileMask& tiles, Bitmap& to, const ClipBox& canvas) {
    for (const ClipBox& t : tiles.rects()) {
        const int x0 = std::max(t.x0, canvas.x0), x1 = std::min(t.x1, canvas.x1);
        for (int y = std::max(t.y0, canvas.y0); y < std::min(t.y1, canvas.y1) && x0 < x1; ++y)
            std::memcpy(to.at(x0, y), from.at(x0, y), size_t(x1 - x0) * 4);
    }
}

// A layer's premultiplied pixels "over" an opaque picture in the tiles, within the canvas.
// Four pixels at a time; four transparent ones are skipped and four opaque ones copied, which
// is most of an interface.
void SoftwareRenderer::composite(const Bitmap& layer, const TileMask& tiles, Bitmap& onto, const ClipBox& canvas) {
    using Alphas = uint32_t __attribute__((vector_size(16)));
    constexpr uint32_t kAlpha = std::endian::native == std::endian::little ? 0xFF000000u : 0xFFu;  // in a word
    for (const ClipBox& t : tiles.rects()) {
        const int x0 = std::max(t.x0, canvas.x0), x1 = std::min(t.x1, canvas.x1);
        for (int y = std::max(t.y0, canvas.y0); y < std::min(t.y1, canvas.y1); ++y) {
            const uint8_t* s = layer.at(x0, y);
            uint8_t* d = onto.at(x0, y);
            int x = x0;
            for (; x + 4 <= x1; x += 4, s += 16, d += 16) {
                Alphas four;
                std::memcpy(&four, s, 16);
                const Alphas a = four & kAlpha;
                if ((a[0] | a[1] | a[2] | a[3]) == 0) continue;
                if ((a[0] & a[1] & a[2] & a[3]) == kAlpha) {
                    std::memcpy(d, s, 16);
                    continue;
                }
                over4(s, d);
            }
            for (; x < x1; ++x, s += 4, d += 4) over(s, d);
        }
    }
}

void SoftwareRenderer::drawBatch(const DrawBatch& batch, Bitmap& target, const Affine2& toOutput, const ClipBox& canvas,
                                 TileMask* touched) {
    const Bitmap* texture = nullptr;
    if (batch.texture != 0) {
        texture = textures_ ? textures_->get(batch.texture) : nullptr;
        if (!texture || texture->empty()) return;  // a texture that is gone draws nothing
    }
    ClipBox clip = canvas;
    if (batch.clip) {
        Rect r = transformBounds(toOutput, *batch.clip);
        auto lo = [](float v) { return static_cast<int>(std::ceil(v - 0.5f)); };
        clip.x0 = std::max(clip.x0, lo(r.x)), clip.y0 = std::max(clip.y0, lo(r.y));
        clip.x1 = std::min(clip.x1, lo(r.x + r.w)), clip.y1 = std::min(clip.y1, lo(r.y + r.h));
    }
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    const auto& v = batch.vertices;
    const auto& idx = batch.indices;
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
        Vertex a = v[idx[i]], b = v[idx[i + 1]], c = v[idx[i + 2]];
        a.pos = toOutput.apply(a.pos), b.pos = toOutput.apply(b.pos), c.pos = toOutput.apply(c.pos);
        rasterTriangle(target, a, b, c, texture, clip, touched);
    }
}

}  // namespace engine
