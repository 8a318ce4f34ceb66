#include "engine/render/SdlTextureCache.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

SDL_Texture* SdlTextureCache::get(TextureId id) {
    if (!textures_) return nullptr;
    const Bitmap* image = textures_->get(id);
    if (!image || image->empty()) return nullptr;
    const uint64_t version = textures_->version(id);
    Uploaded& u = uploaded_[id];
    if (u.texture && u.version == version) return u.texture;
    int w = 0, h = 0;
    if (u.texture) SDL_QueryTexture(u.texture, nullptr, nullptr, &w, &h);
    if (!u.texture || w != image->width || h != image->height) {
        if (u.texture) SDL_DestroyTexture(u.texture);
        u.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image->width, image->height);
        if (!u.texture) {
            log::error("SdlTextureCache: cannot create a ", image->width, "x", image->height,
                       " texture: ", SDL_GetError());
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

void SdlTextureCache::freeGone() {
    for (auto it = uploaded_.begin(); it != uploaded_.end();) {
        // Version 0 counts as gone.
        if (!textures_ || textures_->version(it->first) == 0) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = uploaded_.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTextureCache::clear() {
    for (auto& [id, u] : uploaded_)
        if (u.texture) SDL_DestroyTexture(u.texture);
    // With no entries left, the next get() of each image uploads it afresh.
    uploaded_.clear();
}

}  // namespace engine
