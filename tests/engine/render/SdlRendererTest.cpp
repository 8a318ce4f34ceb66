#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/render/SdlRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Tessellator.h"
#include "tests/support/UnnamedLeaks.h"

using namespace engine;

// Draws the same list with SDL_RenderGeometry in a real (Xvfb) window and with the software
// renderer, and compares them pixel by pixel; on SDL's software renderer the SdlRenderer draws
// with the software renderer's own rasteriser, over two frames: the very same picture.
TEST(SdlRenderer, MatchesTheSoftwareRenderer) {
    [[maybe_unused]] UnnamedLeaks glDriver;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY (the test script runs this under Xvfb)";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    const int w = 360, h = 480;  // letterboxed: scale 0.25, bars left and right
    SDL_Window* window =
        SDL_CreateWindow("render test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();

    TextureStore textures;
    Bitmap tex(4, 4, 0xFFCC00FF);
    TextureId id = textures.add(tex);
    DrawList list;
    list.addQuad({0, 0, 1080, 400}, {0.2f, 0.6f, 0.9f, 1});
    Mesh m;
    TessellationOptions o;
    o.pixelScale = 0.25f;
    tessellate(VectorShape::circle({540, 960}, 300, Fill::linear({1, 0.8f, 0.6f, 1}, {0.8f, 0.4f, 0.2f, 1}))
                   .withOutline(6, {0.5f, 0.2f, 0.1f, 1}),
               o, m);
    list.addMesh(m);
    list.addQuad({100, 1500, 880, 200}, {0, 0, 0, 0.5f});
    list.addTexturedQuad({200, 1600, 400, 200}, id);

    SdlRenderer gpu(sdl, w, h, &textures, SdlRenderer::Drawing::Geometry);
    gpu.setBarColor({0.1f, 0.1f, 0.1f, 1});
    SoftwareRenderer cpu(w, h, &textures);
    cpu.setBarColor({0.1f, 0.1f, 0.1f, 1});
    for (Renderer* r : {static_cast<Renderer*>(&gpu), static_cast<Renderer*>(&cpu)}) {
        r->beginFrame({1, 1, 1, 1});
        r->draw(list);
        r->endFrame();
    }
    Bitmap a = gpu.readPixels(), b = cpu.readPixels();
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    EXPECT_EQ(gpu.uploads(), 1u);
    // Interiors must agree closely; edge pixels may differ by the backends' coverage rules.
    int bad = 0, total = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(int(a.at(x, y)[c]) - int(b.at(x, y)[c])));
            bad += worst > 12;
            ++total;
        }
    EXPECT_LT(bad, total / 100) << bad << " of " << total << " pixels differ";
    for (auto [x, y] : {std::pair{5, 240}, {180, 50}, {180, 240}, {100, 420}}) {
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(a.at(x, y)[c], b.at(x, y)[c], 6) << x << "," << y;
    }
    // Changing the image re-uploads it once.
    textures.update(id, Bitmap(4, 4, 0x00FF00FF));
    gpu.beginFrame({1, 1, 1, 1});
    gpu.draw(list);
    gpu.draw(list);
    EXPECT_EQ(gpu.uploads(), 2u);
    EXPECT_NEAR(gpu.readPixels().at(180 - 60 + 35, 420)[1], 255, 3);

    SdlRenderer own(sdl, w, h, &textures);
    own.setBarColor({0.1f, 0.1f, 0.1f, 1});
    ASSERT_NE(own.rasteriser(), nullptr);
    for (int frame = 0; frame < 2; ++frame)
        for (Renderer* r : {static_cast<Renderer*>(&own), static_cast<Renderer*>(&cpu)}) {
            r->beginFrame({1, 1, 1, 1});
            r->draw(list);
            r->endFrame();
        }
    Bitmap shown = own.readPixels(), software = cpu.readPixels();
    SDL_RenderPresent(sdl);
    ASSERT_EQ(shown.pixels.size(), software.pixels.size());
    int off = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i)
        off += std::abs(int(shown.pixels[i]) - int(software.pixels[i])) > 2;
    EXPECT_EQ(off, 0);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
