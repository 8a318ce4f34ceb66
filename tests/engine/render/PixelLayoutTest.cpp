#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include "engine/render/PixelLayout.h"

using namespace engine;

// Packed rows hold, in every layout whose channels are bytes, the words SDL itself makes of
// those colours (odd lengths too, for the fast paths' tails); a layout that is not of bytes
// falls back to RGBA8.
TEST(PixelLayout, PacksAsSdlMapsColoursAndFallsBackToRgba) {
    std::vector<uint8_t> rgba;
    for (int i = 0; i < 7; ++i)
        for (uint8_t v : {uint8_t(10 + i), uint8_t(100 + i * 3), uint8_t(200 + i), uint8_t(255 - i * 30)})
            rgba.push_back(v);
    for (uint32_t format :
         {uint32_t(SDL_PIXELFORMAT_RGBA32), uint32_t(SDL_PIXELFORMAT_ARGB8888), uint32_t(SDL_PIXELFORMAT_RGB888),
          uint32_t(SDL_PIXELFORMAT_BGRA8888), uint32_t(SDL_PIXELFORMAT_ABGR8888), uint32_t(SDL_PIXELFORMAT_BGR888)}) {
        const PixelLayout layout = PixelLayout::of(format);
        ASSERT_EQ(layout.format(), format) << SDL_GetPixelFormatName(format);
        SDL_PixelFormat* sdl = SDL_AllocFormat(format);
        ASSERT_NE(sdl, nullptr);
        for (int count : {7, 4, 1}) {
            std::vector<uint32_t> out(count, 0);
            layout.pack(rgba.data(), out.data(), count);
            for (int x = 0; x < count; ++x) {
                const uint8_t* p = &rgba[x * 4];
                uint32_t want = SDL_MapRGBA(sdl, p[0], p[1], p[2], p[3]);
                if (!sdl->Amask) want |= p[3] << __builtin_ctz(~(sdl->Rmask | sdl->Gmask | sdl->Bmask));
                EXPECT_EQ(out[x], want) << SDL_GetPixelFormatName(format) << " pixel " << x << " of " << count;
            }
        }
        SDL_FreeFormat(sdl);
    }
    EXPECT_EQ(PixelLayout::of(SDL_PIXELFORMAT_RGB565).format(), uint32_t(SDL_PIXELFORMAT_RGBA32));
    EXPECT_EQ(PixelLayout::of(SDL_PIXELFORMAT_ARGB2101010).format(), uint32_t(SDL_PIXELFORMAT_RGBA32));
    EXPECT_EQ(PixelLayout().format(), uint32_t(SDL_PIXELFORMAT_RGBA32));
}
