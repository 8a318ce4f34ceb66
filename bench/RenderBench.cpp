// engine/render: a software frame of 1080 x 1920 empty vs with 40 sprites and 20 text labels
// (as a ratio to the empty frame); drawing a sprite with its cached mesh vs tessellating it;
// text from the cache vs rasterised. Ratios are measured inside one run, on one machine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteMeshCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/VectorArtLibrary.h"

using namespace engine;

namespace {

// A pet-like head: several ellipses, a curved mouth, gradients and outlines.
const char* kHead = R"({
  "name": "bench_head",
  "slots": { "fur": "#E8A94C", "belly": "#F8E3B8" },
  "shapes": [
    { "type": "circle", "center": [-70, -80], "radius": 35, "fill": "fur", "outline": 5 },
    { "type": "circle", "center": [70, -80], "radius": 35, "fill": "fur", "outline": 5 },
    { "type": "ellipse", "center": [0, 0], "radius": [110, 95], "fill": { "color": "fur", "shade": 0.08 }, "outline": 5 },
    { "type": "ellipse", "center": [0, 35], "radius": [55, 40], "fill": "belly" },
    { "type": "ellipse", "center": [-38, -15], "radius": [22, 26], "fill": "#2B1D14" },
    { "type": "ellipse", "center": [38, -15], "radius": [22, 26], "fill": "#2B1D14" },
    { "type": "circle", "center": [-32, -24], "radius": 7, "fill": "#FFFFFF" },
    { "type": "circle", "center": [44, -24], "radius": 7, "fill": "#FFFFFF" },
    { "type": "path", "d": [["M", -25, 40], ["Q", 0, 62, 25, 40]], "closed": false, "width": 5, "color": "#5A3A22" }
  ]
})";

// Compares software rendering costs on one shared fixture. Scene holds the renderer, the text and
// mesh caches, two sprites and a draw list; a frame clears the list, fills it, has the renderer
// draw it and then ends the frame. The narrower benchmarks skip the renderer's drawing and
// exercise only sprite drawing into the list or text rasterising. Several of them time a baseline
// in the same Scene first, so that their counters are ratios rather than absolute times.
struct Scene {
    // Declared first because the text renderer and the software renderer are both constructed from
    // it, and members are built in this order and destroyed in reverse.
    TextureStore textures;
    TextRenderer text{textures};
    SoftwareRenderer renderer{1080, 1920, &textures};
    SpriteMeshCache cache;
    VectorSprite head, button;
    DrawList list;

    Scene() {
        std::vector<std::string> errors;
        // The result is used unchecked, so kHead must stay valid sprite text.
        head = *VectorSprite::parse(kHead, "bench_head", errors);
        VectorArtLibrary lib;
        lib.loadFolder(std::string(ZUZU_SOURCE_DIR) + "/content/art");
        // Without sample_button in the art folder the head stands in, and all 40 sprites are then
        // heads.
        button = lib.contains("sample_button") ? *lib.find("sample_button") : head;
    }

    // Uses the same size and background colour as busyFrame, so the two differ only in their
    // content.
    void emptyFrame() {
        list.clear();
        renderer.beginFrame({1, 0.9f, 0.85f, 1});
        renderer.draw(list);
        renderer.endFrame();
    }

    void busyFrame() {
        list.clear();
        renderer.beginFrame({1, 0.9f, 0.85f, 1});
        float s = renderer.outputScale();
        // Five columns by eight rows, buttons at even i and heads at odd i. Sprite 13 is a head in
        // column 3 of row 2, at (120 + 630, 150 + 440) = (750, 590).
        for (int i = 0; i < 40; ++i) {
            Vec2 at{120.f + (i % 5) * 210, 150.f + (i / 5) * 220};
            drawSprite(list, i % 2 ? head : button, Affine2::trs(at, 0, {0.8f, 0.8f}), {}, s, &cache);
        }
        TextStyle style;
        style.size = 44;
        style.face = FontFace::Bold;
        // Four columns by five rows: label 6 is in column 2 of row 1, with its rectangle at (40 +
        // 520, 1800 - 60) = (560, 1740). The numbers make 20 different strings, each needing its
        // own text.
        for (int i = 0; i < 20; ++i)
            text.draw(list, "Label " + std::to_string(i), style, {40.f + (i % 4) * 260, 1800.f - (i / 4) * 60, 240, 50},
                      renderer.letterbox());
        renderer.draw(list);
        renderer.endFrame();
        cache.endFrame();
        text.endFrame();
    }
};

template <typename Fn> double secondsPer(Fn fn, int n) {
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / n;
}

void BM_SoftwareFrameEmpty(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.emptyFrame();
}
BENCHMARK(BM_SoftwareFrameEmpty)->Unit(benchmark::kMillisecond);

void BM_SoftwareFrame40Sprites20Labels(benchmark::State& state) {
    Scene scene;
    scene.busyFrame();  // fill the caches: a steady frame of static art
    double empty = secondsPer([&] { scene.emptyFrame(); }, 20);
    auto t0 = std::chrono::steady_clock::now();
    int64_t frames = 0;
    for (auto _ : state) scene.busyFrame(), ++frames;
    double busy =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / std::max<int64_t>(frames, 1);
    state.counters["ratio_to_empty"] = busy / empty;
    // ZUZU_RENDER_SHOT=FILE.png saves the busy frame, to look at what was measured.
    if (const char* shot = std::getenv("ZUZU_RENDER_SHOT")) savePng(scene.renderer.image(), shot);
    state.counters["triangles"] = double(scene.list.triangleCount());
}
BENCHMARK(BM_SoftwareFrame40Sprites20Labels)->Unit(benchmark::kMillisecond);

// Nothing warms the cache beforehand, so the first iteration also pays for building the mesh.
void BM_SpriteDrawCached(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.list.clear();
        drawSprite(scene.list, scene.head, Affine2::translate({540, 960}), {}, 1.f, &scene.cache);
        benchmark::DoNotOptimize(scene.list.vertexCount());
    }
}
BENCHMARK(BM_SpriteDrawCached);

void BM_SpriteDrawUncached(benchmark::State& state) {
    Scene scene;
    auto uncached = [&] {
        scene.list.clear();
        // Leaving out the cache argument is the only difference from the cached call below.
        drawSprite(scene.list, scene.head, Affine2::translate({540, 960}), {}, 1.f);
    };
    auto cached = [&] {
        scene.list.clear();
        drawSprite(scene.list, scene.head, Affine2::translate({540, 960}), {}, 1.f, &scene.cache);
    };
    // Of these 2000 calls only the first has to fill the cache.
    double c = secondsPer(cached, 2000);
    auto t0 = std::chrono::steady_clock::now();
    int64_t n = 0;
    for (auto _ : state) uncached(), ++n;
    double u = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / std::max<int64_t>(n, 1);
    // For example, 20 us uncached against 2 us cached gives 10.
    state.counters["uncached_over_cached"] = u / c;
}
BENCHMARK(BM_SpriteDrawUncached);

void BM_TextCacheHit(benchmark::State& state) {
    Scene scene;
    TextStyle style;
    style.size = 44;
    for (auto _ : state) benchmark::DoNotOptimize(scene.text.rasterize("Coins: 1234", style, 1.f).texture);
}
BENCHMARK(BM_TextCacheHit);

void BM_TextCacheMiss(benchmark::State& state) {
    Scene scene;
    TextStyle style;
    style.size = 44;
    double hit = secondsPer([&] { scene.text.rasterize("Coins: 1234", style, 1.f); }, 2000);
    auto t0 = std::chrono::steady_clock::now();
    int64_t n = 0;
    for (auto _ : state) {
        scene.text.clearCache();
        benchmark::DoNotOptimize(scene.text.rasterize("Coins: 1234", style, 1.f).texture);
        ++n;
    }
    double miss =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / std::max<int64_t>(n, 1);
    state.counters["miss_over_hit"] = miss / hit;
}
BENCHMARK(BM_TextCacheMiss);

}  // namespace

BENCHMARK_MAIN();
