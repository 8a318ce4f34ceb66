#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRenderer.h"

namespace engine {

namespace {
SDL_Color toSdl(const Color& c) {
    uint32_t v = c.toRGBA8();
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}
SDL_Rect pixelRect(const Rect& r) {
    // Pixels whose centres are inside, as the software renderer decides.
    int x0 = static_cast<int>(std::ceil(r.x - 0.5f)), y0 = static_cast<int>(std::ceil(r.y - 0.5f));
    int x1 = static_cast<int>(std::ceil(r.x + r.w - 0.5f)), y1 = static_cast<int>(std::ceil(r.y + r.h - 0.5f));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height, const TextureStore* textures,
                         Drawing drawing)
    : renderer_(renderer), textures_(textures), width_(width), height_(height) {
    if (!renderer_) {
        log::error("SdlRenderer: no SDL_Renderer given; nothing will be drawn");
        return;
    }
    SDL_RendererInfo info;
    if (drawing == Drawing::Auto && SDL_GetRendererInfo(renderer_, &info) == 0 &&
        std::string_view(info.name) == "software") {
        cpu_ = std::make_unique<SoftwareRenderer>(width, height, textures);
        cpu_->setLayers(true);
    }
}

void SdlRenderer::setOutputSize(int width, int height) {
    width_ = width, height_ = height;
    if (cpu_ && (cpu_->outputWidth() != width || cpu_->outputHeight() != height)) cpu_->setOutputSize(width, height);
}

SdlRenderer::~SdlRenderer() {
    if (frame_) SDL_DestroyTexture(frame_);
    for (auto& [id, u] : uploaded_)
        if (u.texture) SDL_DestroyTexture(u.texture);
}

void SdlRenderer::beginFrame(Color clear) {
    if (!renderer_) return;
    if (cpu_) {
        cpu_->setBarColor(barColor());
        cpu_->beginFrame(clear);
        return;
    }
    // Textures whose images left the store are freed here, once a frame.
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        if (!textures_ || textures_->version(it->first) == 0) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = uploaded_.erase(it);
        } else {
            ++it;
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color bars = toSdl(barColor());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, bars.r, bars.g, bars.b, bars.a);
    SDL_RenderClear(renderer_);
    SDL_Color c = toSdl(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_Rect canvas = pixelRect(letterbox().canvasRect());
    SDL_RenderFillRect(renderer_, &canvas);
}

SDL_Texture* SdlRenderer::textureFor(TextureId id) {
    if (!textures_) return nullptr;
    const Bitmap* image = textures_->get(id);
    if (!image || image->empty()) return nullptr;
    uint64_t version = textures_->version(id);
    Uploaded& u = uploaded_[id];
    if (u.texture && u.version == version) return u.texture;
    int w = 0, h = 0;
    if (u.texture) SDL_QueryTexture(u.texture, nullptr, nullptr, &w, &h);
    if (!u.texture || w != image->width || h != image->height) {
        if (u.texture) SDL_DestroyTexture(u.texture);
        u.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width,
                                      image->height);
        if (!u.texture) {
            log::error("SdlRenderer: cannot create a ", image->width, "x", image->height, " texture: ", SDL_GetError());
            uploaded_.erase(id);
            return nullptr;
        }
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(u.texture, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(u.texture, nullptr, image->pixels.data(), image->width * 4);
    u.version = version;
    ++uploads_;
    return u.texture;
}

void SdlRenderer::draw(const DrawList& list) {
    if (!renderer_) return;
    if (cpu_) {
        cpu_->draw(list);
        return;
    }
    Letterbox lb = letterbox();
    Affine2 toOutput = lb.canvasToOutput();
    Rect canvas = lb.canvasRect();
    std::vector<SDL_Vertex>& vertices = vertices_;
    std::vector<int>& indices = indices_;
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    for (const DrawBatch& batch : list.batches()) {
        SDL_Texture* texture = nullptr;
        if (batch.texture != 0 && !(texture = textureFor(batch.texture))) continue;
        Rect clip = batch.clip ? intersect(canvas, transformBounds(toOutput, *batch.clip)) : canvas;
        SDL_Rect sdlClip = pixelRect(clip);
        if (sdlClip.w <= 0 || sdlClip.h <= 0) continue;
        SDL_RenderSetClipRect(renderer_, &sdlClip);
        vertices.clear();
        indices.clear();
        for (const Vertex& v : batch.vertices) {
            Vec2 p = toOutput.apply(v.pos);
            vertices.push_back({{p.x, p.y}, toSdl(v.color), {v.uv.x, v.uv.y}});
        }
        for (uint32_t i : batch.indices)
            if (i < batch.vertices.size()) indices.push_back(static_cast<int>(i));
        indices.resize(indices.size() / 3 * 3);
        if (indices.empty()) continue;
        // Untextured geometry blends with the draw blend mode: none where every vertex is opaque.
        if (!texture) {
            bool opaque = true;
            for (const Vertex& v : batch.vertices) opaque = opaque && v.color.a >= 1.f;
            SDL_BlendMode want = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
            if (want != mode) SDL_SetRenderDrawBlendMode(renderer_, mode = want);
        }
        if (SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                               static_cast<int>(indices.size())) != 0)
            log::error("SdlRenderer: SDL_RenderGeometry failed: ", SDL_GetError());
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::endFrame() {
    if (!renderer_) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (!cpu_) return;
    const Bitmap& image = cpu_->image();
    if (image.empty()) return;
    int w = 0, h = 0;
    if (frame_) SDL_QueryTexture(frame_, nullptr, nullptr, &w, &h);
    if (!frame_ || w != image.width || h != image.height) {
        if (frame_) SDL_DestroyTexture(frame_);
        frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, image.width,
                                   image.height);
        if (!frame_) {
            log::error("SdlRenderer: cannot create the frame's texture: ", SDL_GetError());
            return;
        }
        SDL_SetTextureBlendMode(frame_, SDL_BLENDMODE_NONE);
    }
    SDL_UpdateTexture(frame_, nullptr, image.pixels.data(), image.width * 4);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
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
