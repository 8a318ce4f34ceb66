/*
 * Turns an SDL pixel format into four channel shifts and packs RGBA8 rows with them. take() stores
 * the format and shifts only after every check has passed, so a refused format leaves the RGBA32
 * layout set by the constructor, and pack() can count on whole-byte channels.
 */
#include "engine/render/PixelLayout.h"

#include <SDL.h>

#include <cstring>

namespace engine {

PixelLayout::PixelLayout() { take(SDL_PIXELFORMAT_RGBA32); }

PixelLayout PixelLayout::of(uint32_t format) {
    PixelLayout layout;
    layout.take(format);
    return layout;
}

bool PixelLayout::take(uint32_t format) {
    int bpp = 0;
    Uint32 masks[4] = {0, 0, 0, 0};
    if (SDL_BYTESPERPIXEL(format) != 4 || SDL_ISPIXELFORMAT_FOURCC(format) ||
        !SDL_PixelFormatEnumToMasks(format, &bpp, &masks[0], &masks[1], &masks[2], &masks[3]))
        return false;
    // Without an alpha mask, the bits the colours leave free become alpha: XRGB8888 leaves
    // 0xFF000000, a shift of 24.
    if (!masks[3]) masks[3] = ~(masks[0] | masks[1] | masks[2]);
    int shift[4];
    for (int c = 0; c < 4; ++c) {
        if (!masks[c]) return false;
        shift[c] = __builtin_ctz(masks[c]);
        // Refuses channels that are not exactly one aligned byte; a 10-bit one leaves 0x3FF here.
        if (masks[c] >> shift[c] != 0xFF || shift[c] % 8) return false;
    }
    format_ = format;
    std::memcpy(shift_, shift, sizeof shift_);
    return true;
}

void PixelLayout::pack(const uint8_t* rgba, uint32_t* out, int count) const {
    const int r = shift_[0], g = shift_[1], b = shift_[2], a = shift_[3];
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN && g == 8 && a == 24 && (r == 0 || r == 16)) {
        // The usual layouts, as whole words: a copy (RGBA in memory), or red and blue swapped
        // (BGRA in memory, most desktops' windows).
        if (r == 0) {
            std::memcpy(out, rgba, size_t(count) * 4);
            return;
        }
        // Four pixels at a time (the compiler's vector types: SIMD where there is any).
        using Pixels4 = uint32_t __attribute__((vector_size(16)));
        int x = 0;
        for (; x + 4 <= count; x += 4) {
            Pixels4 v;
            std::memcpy(&v, rgba + x * 4, sizeof v);
            // Green and alpha stay while red and blue trade places: 0x44332211 becomes 0x44112233.
            v = (v & 0xFF00FF00u) | (v >> 16 & 0xFFu) | (v & 0xFFu) << 16;
            std::memcpy(out + x, &v, sizeof v);
        }
        // The last count % 4 pixels, too few for a vector.
        for (; x < count; ++x) {
            uint32_t v;
            std::memcpy(&v, rgba + x * 4, 4);
            out[x] = (v & 0xFF00FF00u) | (v >> 16 & 0xFFu) | (v & 0xFFu) << 16;
        }
        return;
    }
    for (int x = 0; x < count; ++x, rgba += 4)
        out[x] = uint32_t(rgba[0]) << r | uint32_t(rgba[1]) << g | uint32_t(rgba[2]) << b | uint32_t(rgba[3]) << a;
}

}  // namespace engine
