#pragma once
// A 32-bit pixel layout whose channels are whole bytes (RGBA8888, ARGB8888, XRGB8888, ...), and
// rows of this engine's RGBA8 pixels packed into it. A picture handed to SDL in the layout of
// the window it goes to is copied there as it is, not converted pixel by pixel.
#include <cstdint>

namespace engine {

class PixelLayout {
public:
    // RGBA8 in memory (SDL_PIXELFORMAT_RGBA32).
    PixelLayout();
    // `format` (an SDL_PixelFormatEnum) where its channels are whole bytes, else RGBA8. A
    // layout without alpha (XRGB) gets the alpha in its unused byte.
    static PixelLayout of(uint32_t format);

    uint32_t format() const { return format_; }
    // `count` RGBA8 pixels into 32-bit words of this layout.
    void pack(const uint8_t* rgba, uint32_t* out, int count) const;

private:
    bool take(uint32_t format);

    uint32_t format_ = 0;
    int shift_[4] = {0, 8, 16, 24};  // of r, g, b, a in a pixel's word
};

}  // namespace engine
