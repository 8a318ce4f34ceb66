#pragma once
// Pictures of the sprites that only slide, for the software renderer: a named mesh drawn one by
// one frame after frame under the same size and turn (a tree scrolling past, a falling food, a
// car) is drawn once into a transparent picture of its own and then copied "over" the frame at
// the whole pixel nearest to where it is now. Its thousands of triangles cost a copy of its box.
//
// A picture is made the second frame running a sprite is drawn under the same linear part (a
// sprite that keeps growing or turning, the pet breathing, never gets one), and dropped as
// soon as the linear part, or the output's size, changes; unused for kKeepFrames frames it
// goes. Its position is rounded to the pixel, so a sliding sprite lies up to half a pixel from
// where its triangles would be; it is drawn from its triangles again when it stands still
// (it is then in a layer). Pixels are premultiplied, as a layer's.
//
// prepare() runs on the frame's own thread before the tiles are drawn; what it returns is only
// read afterwards, so the two bands of a frame may copy from the same picture.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Affine2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/TileMask.h"

namespace engine {

class SpritePictures {
public:
    // Smaller meshes are drawn as triangles: their copy would cost about as much.
    static constexpr size_t kMinTriangles = 64;
    static constexpr uint64_t kKeepFrames = 30;
    // All pictures together hold at most this many output-sized images' pixels; a picture at
    // most one output's.
    static constexpr int kMaxOutputs = 2;
    static constexpr int kMaxWait = 32;

    struct Copy {
        const Bitmap* picture = nullptr;  // null: draw the batch's triangles
        int x = 0, y = 0;                 // the picture's top-left pixel in the output
        PixelBox box() const { return picture ? PixelBox{x, y, x + picture->width, y + picture->height} : PixelBox{}; }
    };

    // Starts a frame for an output of this size.
    void beginFrame(int width, int height);
    // How to draw a batch drawn one by one this frame (textured ones and small ones: always
    // their triangles). Draws the picture when it is made or made again.
    Copy prepare(const DrawBatch& batch, const Affine2& toOutput);
    void clear();

    size_t size() const { return entries_.size(); }
    uint64_t pictures() const { return drawn_; }  // pictures drawn so far
    long pixels() const { return pixels_; }

private:
    struct Key {
        uint64_t mesh;
        uint32_t tint;
        int occurrence = 0;  // a sprite drawn twice in a frame has a picture per place
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return static_cast<size_t>(k.mesh * 0x9E3779B97F4A7C15ull ^ k.tint ^ (uint64_t(k.occurrence) << 48));
        }
    };
    struct Entry {
        Affine2 last;  // the batch's output transform the last frame it was seen
        uint64_t lastSeen = 0;
        std::unique_ptr<Bitmap> picture;
        Affine2 drawnUnder;  // the output transform the picture was drawn under
        int x = 0, y = 0;    // the picture's top-left pixel when it was drawn
        // Frames running under the same linear part, those a picture must wait for, and the
        // frames the present picture was copied in: a sprite whose picture goes before it was
        // worth drawing (a ball that rests a frame, then tumbles on) waits twice as long the
        // next time, up to kMaxWait.
        int steady = 0, wait = 1, copies = 0;
    };
    void drop(Entry& e);

    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::unordered_map<Key, int, KeyHash> occurrences_;  // this frame's, by mesh and tint
    uint64_t frame_ = 0, drawn_ = 0;
    long pixels_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine
