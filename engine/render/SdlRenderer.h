#pragma once
// Draws draw lists on an SDL_Renderer with SDL_RenderGeometry. The window layer owns the
// window and the SDL_Renderer and tells this class the output size; this class owns only the
// SDL textures it uploads from the TextureStore (lazily, again when an image's version changes,
// and frees them when the image leaves the store).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextureStore.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderer : public Renderer {
public:
    // `renderer` and `textures` must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, int width, int height, const TextureStore* textures = nullptr);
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
    void setOutputSize(int width, int height) override { width_ = width, height_ = height; }

    size_t uploads() const { return uploads_; }  // texture uploads so far

private:
    SDL_Texture* textureFor(TextureId id);

    SDL_Renderer* renderer_;
    const TextureStore* textures_;
    int width_, height_;
    struct Uploaded {
        SDL_Texture* texture = nullptr;
        uint64_t version = 0;
    };
    std::unordered_map<TextureId, Uploaded> uploaded_;
    size_t uploads_ = 0;
};

}  // namespace engine
