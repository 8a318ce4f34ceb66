#include "engine/render/PictureAtlas.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/PictureCache.h"
#include "engine/render/SdlGeometry.h"

namespace engine {

PictureAtlas::~PictureAtlas() { drop(); }

SDL_Texture* PictureAtlas::texture(SDL_Renderer* renderer, int outputWidth, int outputHeight, int blendMode) {
    // A failure is remembered, even across drop(), so creation is not retried and the warning is
    // logged once.
    if (texture_ || failed_) return texture_;
    int maxW = 4096, maxH = 4096;
    if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0)
        maxW = info.max_texture_width, maxH = info.max_texture_height;
    // As many pixels as the pictures may hold together (PictureCache::kMaxOutputs outputs).
    width_ = std::min(maxW, outputWidth * PictureCache::kMaxOutputs), height_ = std::min(maxH, outputHeight);
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!texture_ || SDL_SetTextureBlendMode(texture_, static_cast<SDL_BlendMode>(blendMode)) != 0) {
        log::warn("PictureAtlas: no atlas for moving sprites (", SDL_GetError(), "); drawing their triangles");
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        failed_ = true;
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    packer_.reset(width_, height_);
    places_.clear();
    full_ = false;
    return texture_;
}

// Must run while the renderer exists, because destroying an SDL renderer frees its textures too.
// The packer keeps its old state until texture() resets it.
void PictureAtlas::drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    places_.clear();
    cleared_.clear();
    vertices_.clear();
    indices_.clear();
}

const PixelBox* PictureAtlas::find(uint64_t id) const {
    auto it = places_.find(id);
    return it == places_.end() ? nullptr : &it->second;
}

const PixelBox* PictureAtlas::placeFor(uint64_t id, const PixelBox& box) {
    const int w = box.x1 - box.x0 + 2, h = box.y1 - box.y0 + 2;
    auto it = places_.find(id);
    if (it != places_.end() && it->second.x1 - it->second.x0 == w && it->second.y1 - it->second.y0 == h)
        return &it->second;
    if (it != places_.end()) places_.erase(it);
    const std::optional<PixelBox> found = packer_.place(w, h);
    if (!found) {
        // The pictures placed this frame are still to be drawn from here: start again later.
        full_ = true;
        return nullptr;
    }
    return &(places_[id] = *found);
}

void PictureAtlas::startAgainIfFull() {
    if (!full_) return;
    packer_.reset(width_, height_);
    places_.clear();
    full_ = false;
}

void PictureAtlas::draw(const DrawBatch& batch, const PixelBox& place, const PixelBox& box, const Affine2& toOutput) {
    // The box's corner lands one pixel inside the place: with box.x0 = 100 and place.x0 = 40,
    // output x 100 goes to 41.
    const Affine2 toPlace = Affine2::translate({float(place.x0 + 1 - box.x0), float(place.y0 + 1 - box.y0)}) * toOutput;
    cleared_.push_back(place);
    appendSdlGeometry(batch, toPlace, vertices_, indices_);
}

// Places never overlap and a box holds its batch's vertices with a pixel to spare, inside the
// place's gutter: so the places are all cleared first and the triangles all drawn after, in
// one call and without a clip.
void PictureAtlas::finish(SDL_Renderer* renderer) {
    if (cleared_.empty()) return;
    if (texture_) {
        SDL_SetRenderTarget(renderer, texture_);
        SDL_RenderSetClipRect(renderer, nullptr);
        // Without blending the zero colour overwrites old pixels; blended, a fully transparent
        // fill would change nothing.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
        for (const PixelBox& p : cleared_) {
            const SDL_Rect r{p.x0, p.y0, p.x1 - p.x0, p.y1 - p.y0};
            SDL_RenderFillRect(renderer, &r);
        }
        // Geometry without a texture takes the renderer's draw blend mode, so it must be switched
        // back before the call.
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        if (SDL_RenderGeometry(renderer, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size())) != 0)
            log::error("PictureAtlas: SDL_RenderGeometry failed: ", SDL_GetError());
        SDL_SetRenderTarget(renderer, nullptr);
    }
    cleared_.clear();
    vertices_.clear();
    indices_.clear();
}

}  // namespace engine
