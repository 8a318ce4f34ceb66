#pragma once
// The SDL textures of the images in a TextureStore, for an SDL_Renderer: uploaded on first
// use, uploaded again when an image's version changes, and freed once its image has left the
// store. Owns the textures it made; the renderer and the store must outlive it.
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "engine/render/TextureStore.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlTextureCache {
public:
    SdlTextureCache(SDL_Renderer* renderer, const TextureStore* textures) : renderer_(renderer), textures_(textures) {}
    ~SdlTextureCache() { clear(); }
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // The image's texture as it is now, or null (no such image, or SDL could not make one).
    SDL_Texture* get(TextureId id);
    // Frees the textures of images that left the store (once a frame is enough).
    void freeGone();
    // Frees every texture: their pixels were lost with the device.
    void clear();

    size_t uploads() const { return uploads_; }  // uploads so far

private:
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    SDL_Renderer* renderer_;
    const TextureStore* textures_;
    std::unordered_map<TextureId, Uploaded> uploaded_;
    size_t uploads_ = 0;
};

}  // namespace engine
