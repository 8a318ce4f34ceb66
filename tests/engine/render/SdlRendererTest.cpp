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

// On SDL's software renderer a frame is drawn over the one before and only its changed tiles
// go to the frame's texture and the window: after frames in which a sprite moves over still
// layers, stops and moves on, the window's own pixels (read back from SDL, presented each
// frame) are the rasteriser's whole picture.
TEST(SdlRenderer, TheWindowHoldsEveryFrameWhenOnlyChangedTilesAreSent) {
    [[maybe_unused]] UnnamedLeaks glDriver;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no DISPLAY (the test script runs this under Xvfb)";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no video: " << SDL_GetError();
    const int w = 540, h = 960;
    SDL_Window* window =
        SDL_CreateWindow("tiles test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    TextureStore textures;
    SdlRenderer window_(sdl, w, h, &textures);
    ASSERT_NE(window_.rasteriser(), nullptr);
    SoftwareRenderer whole(w, h, &textures);
    whole.setLayers(true);
    DrawList list;
    TessellationOptions o;
    o.pixelScale = 2;  // fine curves: runs long enough to be worth a layer
    Mesh back, front;
    for (int i = 0; i < 5; ++i)
        tessellate(VectorShape::circle({200.f + i * 170, 400.f + i * 250}, 150, Fill::solid({0.9f, 0.5f, 0.2f, 1})), o,
                   back);
    for (int i = 0; i < 5; ++i)
        tessellate(VectorShape::circle({200.f + i * 170, 1600}, 70, Fill::solid({1, 1, 1, 0.7f})), o, front);
    const float xs[] = {100, 160, 220, 220, 220, 600, 640, 700};
    for (float x : xs) {
        list.clear();
        list.addMesh(back);
        Mesh mover;
        tessellate(
            VectorShape::circle({x, 300 + x * 1.6f}, 120, Fill::linear({0.2f, 0.7f, 0.4f, 1}, {0.1f, 0.2f, 0.8f, 1})),
            o, mover);
        list.addMesh(mover);
        list.addMesh(front);
        window_.beginFrame({0.98f, 0.9f, 0.84f, 1});
        window_.draw(list);
        window_.endFrame();
        whole.redrawWhole();
        whole.beginFrame({0.98f, 0.9f, 0.84f, 1});
        whole.draw(list);
        whole.endFrame();
        Bitmap shown(w, h);
        ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), w * 4), 0)
            << SDL_GetError();
        ASSERT_TRUE(shown.pixels == whole.image().pixels) << "at x " << x;
        SDL_RenderPresent(sdl);
    }
    EXPECT_GE(window_.rasteriser()->framesKept(), 4u);
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
