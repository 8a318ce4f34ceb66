#pragma once
// One render target that holds the pictures of moving sprites (PictureCache) side by side, so
// that consecutive pictures are drawn in one call. A place is a picture's box and one
// transparent pixel all round, so that filtering at its edges never reads a neighbour. Places
// are packed row by row (ShelfPacker) and never freed one by one: a full atlas starts again at
// the next frame, and the pictures that lost their place are drawn anew.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShelfPacker.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class PictureAtlas {
public:
    PictureAtlas() = default;
    ~PictureAtlas();
    PictureAtlas(const PictureAtlas&) = delete;
    PictureAtlas& operator=(const PictureAtlas&) = delete;

    // The target, made on first use for an output of this size; null where none can be had
    // (then moving sprites are drawn as triangles). `blendMode`: how it is drawn over a frame.
    SDL_Texture* texture(SDL_Renderer* renderer, int outputWidth, int outputHeight, int blendMode);
    void drop();  // the target and every place (made again on first use)

    // Where the picture `id` is, if it still has a place.
    const PixelBox* find(uint64_t id) const;
    // A place for the picture's box (its own if of the same size), or none when the atlas is full.
    const PixelBox* placeFor(uint64_t id, const PixelBox& box);
    void forget(uint64_t id) { places_.erase(id); }
    // Between frames: a full atlas starts again.
    void startAgainIfFull();

    // Draws the batch into its place (the box in output pixels, `toOutput` canvas to output),
    // over transparent pixels with the usual blending: premultiplied, a layer's way. The
    // drawing waits for finish(), so that a frame's pictures are drawn in one visit to the
    // target.
    void draw(const DrawBatch& batch, const PixelBox& place, const PixelBox& box, const Affine2& toOutput);
    // Draws what draw() was given since the last finish.
    void finish(SDL_Renderer* renderer);
    // The texture coordinates of output pixel (x, y) of a picture whose box is `box`.
    float u(const PixelBox& place, const PixelBox& box, int x) const {
        return float(place.x0 + 1 + x - box.x0) / width_;
    }
    float v(const PixelBox& place, const PixelBox& box, int y) const {
        return float(place.y0 + 1 + y - box.y0) / height_;
    }

private:
    SDL_Texture* texture_ = nullptr;
    bool failed_ = false, full_ = false;
    int width_ = 0, height_ = 0;
    ShelfPacker packer_;
    std::unordered_map<uint64_t, PixelBox> places_;  // by picture id
    // The pictures waiting for finish(): their places, cleared first, and their triangles.
    std::vector<PixelBox> cleared_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
