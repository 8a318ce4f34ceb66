#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Tessellator.h"
#include "engine/render/TriangleRaster.h"

using namespace engine;

namespace {

// A renderer whose output is the canvas itself (scale 1), cleared to opaque black.
struct Canvas {
    TextureStore textures;
    SoftwareRenderer r{1080, 1920, &textures};
    Canvas() { r.beginFrame({0, 0, 0, 1}); }
};

int countNot(const Bitmap& img, uint32_t value) {
    int n = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) n += img.pixel(x, y) != value;
    return n;
}

}  // namespace

TEST(SoftwareRenderer, FilledRectCoversExactlyItsPixels) {
    struct Case {
        Rect rect;
        int x0, y0, x1, y1;
    };  // expected pixel range, end exclusive
    Case cases[] = {
        {{10, 20, 30, 40}, 10, 20, 40, 60},
        {{10.4f, 20.6f, 5, 5}, 10, 21, 15, 26},  // centres at .5 decide
        {{-5, -5, 10, 10}, 0, 0, 5, 5},          // clipped at the canvas edge
    };
    for (const Case& c : cases) {
        Canvas cv;
        DrawList list;
        list.addQuad(c.rect, {1, 1, 1, 1});
        cv.r.draw(list);
        const Bitmap& img = cv.r.image();
        int inside = 0;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 80; ++x) {
                bool expect = x >= c.x0 && x < c.x1 && y >= c.y0 && y < c.y1;
                uint32_t v = img.pixel(x, y);
                ASSERT_EQ(v, expect ? 0xFFFFFFFFu : 0x000000FFu) << x << "," << y;
                inside += expect;
            }
        EXPECT_EQ(countNot(img, 0x000000FF), inside);
    }
}

TEST(SoftwareRenderer, SharedEdgesNeitherCrackNorBlendTwice) {
    // A fan of triangles around an off-grid centre, at 50 % alpha: every covered pixel must be
    // blended exactly once (uniform value), and the fan must leave no holes inside its hull.
    Canvas cv;
    DrawList list;
    Vec2 c{200.3f, 300.7f};
    const int n = 37;
    Color half{1, 1, 1, 0.5f};
    std::vector<Vec2> rim;
    for (int k = 0; k < n; ++k) {
        float a = 2 * std::numbers::pi_v<float> * k / n;
        rim.push_back(c + Vec2{std::cos(a), std::sin(a)} * 150.f);
    }
    for (int k = 0; k < n; ++k) list.addTriangle(c, rim[k], rim[(k + 1) % n], half);
    cv.r.draw(list);
    const Bitmap& img = cv.r.image();
    int covered = 0;
    for (int y = 140; y < 460; ++y)
        for (int x = 40; x < 360; ++x) {
            uint32_t v = img.pixel(x, y);
            Vec2 p{x + 0.5f, y + 0.5f};
            float d = (p - c).length();
            if (d < 145) { ASSERT_EQ(v, 0x808080FFu) << "hole or double blend at " << x << "," << y; }
            ASSERT_TRUE(v == 0x808080FFu || v == 0x000000FFu) << "double blend at " << x << "," << y;
            covered += v != 0x000000FFu;
        }
    // The polygon's area (37-gon of radius 150), within a ring of edge pixels.
    float area = 0.5f * n * 150 * 150 * std::sin(2 * std::numbers::pi_v<float> / n);
    EXPECT_NEAR(covered, area, 2 * std::numbers::pi_v<float> * 150);

    // Two quads meeting on a shared vertical and a shared diagonal edge, also at 50 %.
    Canvas cv2;
    DrawList l2;
    l2.addTriangle({500.2f, 100.1f}, {600.7f, 100.1f}, {550.5f, 250.9f}, half);
    l2.addTriangle({600.7f, 100.1f}, {650.3f, 250.9f}, {550.5f, 250.9f}, half);
    cv2.r.draw(l2);
    for (int y = 100; y < 252; ++y)
        for (int x = 490; x < 660; ++x) {
            uint32_t v = cv2.r.image().pixel(x, y);
            ASSERT_TRUE(v == 0x808080FFu || v == 0x000000FFu) << x << "," << y;
        }
}

TEST(SoftwareRenderer, AlphaBlendingUsesStraightAlphaOver) {
    struct Case {
        Color below, above;
        uint32_t expected;
    };
    Case cases[] = {
        {{0, 0, 1, 1}, {1, 0, 0, 0.5f}, 0x800080FF},   // red 50 % over blue
        {{1, 1, 1, 1}, {0, 0, 0, 0.25f}, 0xBFBFBFFF},  // black 25 % over white
        {{0, 1, 0, 1}, {1, 0, 1, 0}, 0x00FF00FF},      // fully transparent: no change
        {{0, 1, 0, 1}, {1, 0, 1, 1}, 0xFF00FFFF},      // opaque: replaces
    };
    for (const Case& c : cases) {
        Canvas cv;
        DrawList list;
        list.addQuad({0, 0, 10, 10}, c.below);
        list.addQuad({0, 0, 10, 10}, c.above);
        cv.r.draw(list);
        uint32_t v = cv.r.image().pixel(5, 5);
        for (int shift : {24, 16, 8, 0})
            EXPECT_NEAR(int((v >> shift) & 255), int((c.expected >> shift) & 255), 1) << std::hex << v;
    }
    // Onto a transparent target, alpha accumulates: a = a_src + a_dst * (1 - a_src).
    SoftwareRenderer r(1080, 1920);
    r.beginFrame({0, 0, 0, 0});
    DrawList list;
    list.addQuad({0, 0, 10, 10}, {1, 1, 1, 0.5f});
    list.addQuad({0, 0, 10, 10}, {1, 1, 1, 0.5f});
    r.draw(list);
    EXPECT_NEAR(int(r.image().pixel(5, 5) & 255), 191, 1);
}

TEST(SoftwareRenderer, GradientEndpointsAndInterpolation) {
    Canvas cv;
    DrawList list;
    Vec2 corners[4] = {{0, 0}, {256, 0}, {256, 16}, {0, 16}};
    Color colors[4] = {{1, 0, 0, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}};
    list.addQuad(corners, colors);
    cv.r.draw(list);
    const Bitmap& img = cv.r.image();
    Color left = img.color(0, 8), mid = img.color(128, 8), right = img.color(255, 8);
    EXPECT_GT(left.r, 0.99f);
    EXPECT_LT(left.b, 0.01f);
    EXPECT_GT(right.b, 0.99f);
    EXPECT_LT(right.r, 0.01f);
    EXPECT_NEAR(mid.r, 127.5f / 256, 0.01f);
    EXPECT_NEAR(mid.b, 128.5f / 256, 0.01f);
}

// Shaded triangles of every size and shape, one to a cell over black, against the exact
// barycentric colour at each pixel's centre: a pixel clearly inside is drawn in its colour
// (within a step of rounding), one clearly outside is left alone. Spans are walked and colours
// stepped row by row, so a slip at a span's end or a drift down the rows shows here.
TEST(SoftwareRenderer, ShadedTrianglesHoldTheirColourAtEveryPixelCentre) {
    Canvas cv;
    DrawList list;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    struct Tri {
        Vertex v[3];
    };
    std::vector<Tri> tris;
    const float cell = 120;
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 9; ++col) {
            // Sizes from a pixel to the whole cell (2^6.85 + 5 < 120), some of them slivers.
            const float size = std::pow(2.f, unit(rng) * 6.85f);
            const Vec2 origin{col * cell + 2 + unit(rng) * 3, row * cell + 2 + unit(rng) * 3};
            Tri t;
            for (Vertex& v : t.v) {
                v.pos = origin + Vec2{unit(rng), unit(rng)} * size;
                // Half the cells opaque, half translucent (blended over the black).
                v.color = {unit(rng), unit(rng), unit(rng), (row + col) % 2 ? 1.f : unit(rng)};
            }
            tris.push_back(t);
            list.addTriangle(t.v[0], t.v[1], t.v[2]);
        }
    cv.r.draw(list);
    int checked = 0;
    for (size_t i = 0; i < tris.size(); ++i) {
        const Vertex* v = tris[i].v;
        auto cross = [](Vec2 a, Vec2 b, Vec2 p) {
            return double(b.x - a.x) * (p.y - a.y) - double(b.y - a.y) * (p.x - a.x);
        };
        const double area = cross(v[0].pos, v[1].pos, v[2].pos);
        if (std::fabs(area) < 1e-6) continue;
        const int col = int(i % 9), row = int(i / 9);
        for (int y = int(row * cell); y < int((row + 1) * cell); ++y)
            for (int x = int(col * cell); x < int((col + 1) * cell); ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const double l[3] = {cross(v[1].pos, v[2].pos, p) / area, cross(v[2].pos, v[0].pos, p) / area,
                                     cross(v[0].pos, v[1].pos, p) / area};
                // Distances to the edges in pixels: near one, snapping decides either way.
                bool inside = true, near = false;
                for (int k = 0; k < 3; ++k) {
                    const Vec2 a = v[(k + 1) % 3].pos, b = v[(k + 2) % 3].pos;
                    const double dist = l[k] * std::fabs(area) / std::max(1e-9, double((b - a).length()));
                    inside = inside && l[k] > 0;
                    near = near || std::fabs(dist) < 0.02;
                }
                if (near) continue;
                const uint8_t* px = cv.r.image().at(x, y);
                if (!inside) {
                    ASSERT_EQ(cv.r.image().pixel(x, y), 0x000000FFu)
                        << "triangle " << i << " spills to " << x << "," << y;
                    continue;
                }
                // The colour the exact plane gives at a point, premultiplied onto the black.
                auto colourAt = [&](Vec2 q, int c) {
                    const float Color::*channels[3] = {&Color::r, &Color::g, &Color::b};
                    const double w[3] = {cross(v[1].pos, v[2].pos, q) / area, cross(v[2].pos, v[0].pos, q) / area,
                                         cross(v[0].pos, v[1].pos, q) / area};
                    double a = 0, value = 0;
                    for (int k = 0; k < 3; ++k) a += w[k] * v[k].color.a, value += w[k] * (v[k].color.*channels[c]);
                    return 255 * a * value;
                };
                for (int c = 0; c < 3; ++c) {
                    // Rounding to bytes, and vertices snapped to 1/256 of a pixel: on a steep
                    // gradient that moves the colour by what a 256th of a pixel's step does.
                    const double want = colourAt(p, c);
                    double slope = 0;
                    for (Vec2 d : {Vec2{1, 0}, Vec2{0, 1}})
                        slope = std::max(slope, std::fabs(colourAt(p + d, c) - want));
                    ASSERT_NEAR(px[c], want, 1.6 + slope / 64)
                        << "triangle " << i << " at " << x << "," << y << " channel " << c;
                }
                ++checked;
            }
    }
    EXPECT_GT(checked, 10000);  // the cells hold real triangles, not only slivers
}

TEST(SoftwareRenderer, TexturesAndClipRects) {
    Canvas cv;
    Bitmap checker(2, 2);
    uint8_t red[4] = {255, 0, 0, 255}, green[4] = {0, 255, 0, 255};
    std::copy(red, red + 4, checker.at(0, 0)), std::copy(green, green + 4, checker.at(1, 0));
    std::copy(green, green + 4, checker.at(0, 1)), std::copy(red, red + 4, checker.at(1, 1));
    TextureId id = cv.textures.add(checker);
    DrawList list;
    list.addTexturedQuad({0, 0, 100, 100}, id, {1, 1, 1, 1});
    list.pushClip({200, 0, 10, 10});
    list.addQuad({150, 0, 100, 100}, {1, 1, 1, 1});
    list.popClip();
    cv.r.draw(list);
    const Bitmap& img = cv.r.image();
    EXPECT_EQ(img.pixel(10, 10), 0xFF0000FFu);  // texel centres are pure
    EXPECT_EQ(img.pixel(90, 10), 0x00FF00FFu);
    EXPECT_EQ(img.pixel(90, 90), 0xFF0000FFu);
    Color blended = img.color(50, 25);  // between texels along x: a mix
    EXPECT_GT(blended.r, 0.3f);
    EXPECT_GT(blended.g, 0.3f);
    EXPECT_EQ(img.pixel(205, 5), 0xFFFFFFFFu);
    EXPECT_EQ(img.pixel(195, 5), 0x000000FFu);
    EXPECT_EQ(img.pixel(205, 15), 0x000000FFu);
    // A texture removed from the store draws nothing rather than crashing.
    cv.textures.remove(id);
    cv.r.beginFrame({0, 0, 0, 1});
    cv.r.draw(list);
    EXPECT_EQ(cv.r.image().pixel(10, 10), 0x000000FFu);
}

TEST(Letterbox, CentresTheCanvasAndMapsBack) {
    struct Case {
        int w, h;
        float scale, ox, oy;
    };
    Case cases[] = {
        {1080, 1920, 1, 0, 0},
        {540, 960, 0.5f, 0, 0},
        {1920, 1080, 1080.f / 1920, (1920 - 1080 * 1080.f / 1920) / 2, 0},  // landscape: bars left and right
        {1080, 2400, 1, 0, 240},                                            // tall phone: bars top and bottom
        {2160, 3840, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Letterbox lb = Letterbox::fit(c.w, c.h);
        EXPECT_NEAR(lb.scale, c.scale, 1e-5f);
        EXPECT_NEAR(lb.offset.x, c.ox, 1e-3f);
        EXPECT_NEAR(lb.offset.y, c.oy, 1e-3f);
        Vec2 centre = lb.toOutput({540, 960});
        EXPECT_NEAR(centre.x, c.w / 2.f, 1e-3f);
        EXPECT_NEAR(centre.y, c.h / 2.f, 1e-3f);
        for (Vec2 p : {Vec2{0, 0}, Vec2{1080, 1920}, Vec2{123.5f, 1700.25f}}) {
            Vec2 back = lb.toCanvas(lb.toOutput(p));
            EXPECT_NEAR(back.x, p.x, 1e-2f);
            EXPECT_NEAR(back.y, p.y, 1e-2f);
            Vec2 viaAffine = lb.canvasToOutput().apply(p);
            EXPECT_NEAR(viaAffine.x, lb.toOutput(p).x, 1e-3f);
        }
    }
    // A window point in a bar maps outside the canvas, so a tap there hits nothing.
    Letterbox land = Letterbox::fit(1920, 1080);
    EXPECT_LT(land.toCanvas({10, 500}).x, 0);
    // A degenerate window does not divide by zero.
    EXPECT_GT(Letterbox::fit(0, 0).scale, 0);
}

TEST(Letterbox, SoftwareRendererPaintsBarsAndScalesTheCanvas) {
    SoftwareRenderer r(960, 540);  // landscape: canvas 303.75 wide, centred
    r.setBarColor({0, 0, 1, 1});
    r.beginFrame({1, 1, 1, 1});
    DrawList list;
    list.addQuad({0, 0, 540, 960}, {1, 0, 0, 1});  // the canvas's top-left quarter
    r.draw(list);
    const Bitmap& img = r.image();
    EXPECT_EQ(img.pixel(5, 270), 0x0000FFFFu);    // left bar
    EXPECT_EQ(img.pixel(955, 270), 0x0000FFFFu);  // right bar
    EXPECT_EQ(img.pixel(480 - 50, 100), 0xFF0000FFu);
    EXPECT_EQ(img.pixel(480 + 50, 400), 0xFFFFFFFFu);
    // Drawing outside the canvas stays out of the bars.
    DrawList outside;
    outside.addQuad({-500, 0, 400, 100}, {0, 1, 0, 1});
    r.draw(outside);
    EXPECT_EQ(img.pixel(100, 20), 0x0000FFFFu);
}

// With layers, frames in which a background and a foreground stand still while something in
// between moves (a pet between its room and the HUD) come out as without layers, but for
// rounding; each still run is drawn once and then reused; a texture that changes under a still
// batch, a moved batch and a new window size all draw afresh.
TEST(SoftwareRenderer, LayersDrawWhatStandsStillOnceAndTheSamePicture) {
    TextureStore textures;
    TextureId label = textures.add(Bitmap(8, 8, 0x3366CCC0));
    auto frame = [&](DrawList& list, float moverX, float hudY) {
        list.clear();
        Mesh back, front;
        TessellationOptions o;
        o.pixelScale = 4;  // fine curves: runs long enough to be worth a layer
        for (int i = 0; i < 6; ++i)
            tessellate(VectorShape::circle({180.f + i * 140, 500}, 120, Fill::solid({0.9f, 0.5f, 0.2f - i * 0.03f, 1})),
                       o, back);
        list.addMesh(back);
        // Moves, partly under the interface: drawn as it is.
        list.addQuad({moverX, 1300, 300, 300}, {0.2f, 0.8f, 0.3f, 0.6f});
        for (int i = 0; i < 5; ++i)
            tessellate(VectorShape::circle({200.f + i * 170, hudY}, 70, Fill::solid({1, 1, 1, 0.7f})), o, front);
        list.addMesh(front);
        list.addTexturedQuad({100, hudY + 100, 400, 120}, label);
        EXPECT_GE(back.triangleCount(), LayerCache::kMinTriangles);
        EXPECT_GE(front.triangleCount(), LayerCache::kMinTriangles);
    };
    SoftwareRenderer layered(540, 960, &textures), plain(540, 960, &textures);
    layered.setLayers(true);
    DrawList list;
    Color canvas{0.98f, 0.9f, 0.84f, 1};
    auto both = [&](float moverX, float hudY) {
        frame(list, moverX, hudY);
        for (SoftwareRenderer* r : {&layered, &plain}) {
            r->beginFrame(canvas);
            r->draw(list);
            r->endFrame();
        }
        int off = 0;
        for (size_t i = 0; i < plain.image().pixels.size(); ++i)
            off += std::abs(int(layered.image().pixels[i]) - int(plain.image().pixels[i])) > 2;
        return off;
    };
    EXPECT_EQ(both(100, 1500), 0);  // nothing to match yet
    EXPECT_EQ(layered.layers().layersDrawn(), 0u);
    EXPECT_EQ(both(120, 1500), 0);  // the still runs become layers
    EXPECT_EQ(layered.layers().layersDrawn(), 2u);
    for (float x = 140; x < 300; x += 20) EXPECT_EQ(both(x, 1500), 0) << x;
    EXPECT_EQ(layered.layers().layersDrawn(), 2u);  // and stay
    textures.update(label, Bitmap(8, 8, 0xCC3366FF));
    // The label is drawn as it is, its still neighbour becomes a layer of its own; a frame
    // later the two are one layer again.
    EXPECT_EQ(both(320, 1500), 0);
    EXPECT_EQ(layered.layers().layersDrawn(), 3u);
    EXPECT_EQ(both(340, 1500), 0);
    EXPECT_EQ(layered.layers().layersDrawn(), 4u);
    EXPECT_EQ(both(360, 1400), 0);  // the HUD moved: drawn as it is, then kept
    EXPECT_EQ(both(380, 1400), 0);
    EXPECT_EQ(layered.layers().layersDrawn(), 5u);
    // The first layer is drawn over the canvas colour: a new colour draws it again.
    canvas = {0.2f, 0.25f, 0.4f, 1};
    EXPECT_EQ(both(390, 1400), 0);
    EXPECT_EQ(layered.layers().layersDrawn(), 5u);
    layered.setOutputSize(360, 640);
    plain.setOutputSize(360, 640);
    EXPECT_EQ(both(400, 1400), 0);
    EXPECT_EQ(both(420, 1400), 0);
    EXPECT_EQ(layered.layers().layersDrawn(), 7u);
}

// Gradients across slivers (a triangle a fraction of a pixel wide and hundreds long, whose
// colour steps per pixel are huge) stay within their vertices' colours and their bounds.
TEST(SoftwareRenderer, GradientSliversStayInTheirColoursAndBounds) {
    Canvas c;
    DrawList list;
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 0.5f};
    for (int i = 0; i < 20; ++i) {
        const float x = 100 + i * 40, w = 0.001f + i * 0.02f;
        list.addTriangle(Vertex{{x, 100}, red, {}}, Vertex{{x + w, 100}, blue, {}}, Vertex{{x + 3, 900}, red, {}});
        list.addTriangle(Vertex{{x, 1000}, blue, {}}, Vertex{{x + 30, 1000.0005f}, red, {}},
                         Vertex{{x + 15, 1001}, blue, {}});
    }
    c.r.draw(list);
    for (int y = 0; y < 1920; ++y)
        for (int x = 0; x < 1080; ++x) {
            const uint8_t* p = c.r.image().at(x, y);
            if (p[0] == 0 && p[2] == 0) continue;
            ASSERT_TRUE(x >= 99 && x <= 100 + 19 * 40 + 31 && ((y >= 99 && y <= 901) || (y >= 999 && y <= 1002)))
                << x << "," << y;
            EXPECT_EQ(p[1], 0) << x << "," << y << ": only red and blue are in these triangles";
        }
}

// A window's frame drawn over the one before (only the tiles of what moves now or moved then)
// is byte for byte the frame drawn whole with the same layers, on one thread or two (each its
// band of rows, with triangles, gradients, a texture and a clip cut across the bands' edge),
// while a sprite moves under and over still layers, stops, leaves, and the background itself
// moves for a frame.
TEST(SoftwareRenderer, FramesDrawnOverTheLastAreTheFramesDrawnWhole) {
    TextureStore textures;
    TextureId label = textures.add(Bitmap(8, 8, 0x3366CCC0));
    struct Frame {
        float moverX, moverY, backShift;
    };
    auto build = [&](DrawList& list, const Frame& f) {
        list.clear();
        Mesh back, front, mover;
        TessellationOptions o;
        o.pixelScale = 4;  // fine curves: runs long enough to be worth a layer
        for (int i = 0; i < 6; ++i)
            tessellate(VectorShape::circle({180.f + i * 140 + f.backShift, 500.f + i * 180}, 160,
                                           Fill::linear({0.9f, 0.5f, 0.2f, 1}, {0.3f, 0.6f, 0.9f, 1}, 30.f * i)),
                       o, back);
        list.addMesh(back);
        // The mover: a shaded, feathered shape, a translucent quad and a clipped textured one.
        tessellate(
            VectorShape::circle({f.moverX, f.moverY}, 130, Fill::radial({1, 0.9f, 0.6f, 1}, {0.8f, 0.2f, 0.4f, 0.8f})),
            o, mover);
        list.addMesh(mover);
        list.addQuad({f.moverX - 200, f.moverY + 60, 260, 90}, {0.2f, 0.8f, 0.3f, 0.6f});
        list.pushClip({f.moverX - 150, f.moverY - 40, 180, 70});
        list.addTexturedQuad({f.moverX - 180, f.moverY - 80, 300, 160}, label, {1, 1, 1, 0.9f});
        list.popClip();
        for (int i = 0; i < 5; ++i)
            tessellate(VectorShape::circle({200.f + i * 170, 1500}, 70, Fill::solid({1, 1, 1, 0.7f})), o, front);
        list.addMesh(front);
    };
    const Color canvas{0.98f, 0.9f, 0.84f, 1};
    SoftwareRenderer kept(540, 960, &textures), banded(540, 960, &textures), whole(540, 960, &textures);
    for (SoftwareRenderer* r : {&kept, &banded, &whole}) r->setLayers(true);
    banded.setThreads(2);
    std::vector<Frame> frames;
    for (int i = 0; i < 8; ++i) frames.push_back({300.f + 45 * i, 700.f + 110 * i, 0});  // down through the HUD
    frames.push_back(frames.back());                                                     // stops
    frames.push_back(frames.back());
    frames.push_back({300, 950, 0});     // jumps back
    frames.push_back({300, 950, 40});    // the background moves once
    frames.push_back({320, 960, 40});    // and stands again
    frames.push_back({4000, 4000, 40});  // the mover leaves the canvas
    frames.push_back({330, 965, 40});
    DrawList list;
    bool partial = false, still = false;
    for (size_t i = 0; i < frames.size(); ++i) {
        build(list, frames[i]);
        whole.redrawWhole();
        for (SoftwareRenderer* r : {&kept, &banded, &whole}) {
            r->beginFrame(canvas);
            r->draw(list);
            r->endFrame();
        }
        ASSERT_TRUE(kept.image().pixels == whole.image().pixels) << "frame " << i;
        ASSERT_TRUE(banded.image().pixels == whole.image().pixels) << "frame " << i;
        // What the window copies on: the changed tiles, or all.
        if (const TileMask* changed = kept.changedTiles()) {
            const bool moved = i > 0 && (frames[i].moverX != frames[i - 1].moverX);
            EXPECT_TRUE(!moved || !changed->empty()) << "frame " << i;  // the mover, and where it was
            partial = partial || moved;
            still = still || changed->empty();  // the second frame it stands: nothing to copy
        }
    }
    EXPECT_TRUE(partial);
    EXPECT_TRUE(still);
    EXPECT_GE(kept.framesKept(), 8u);
    EXPECT_EQ(whole.framesKept(), 0u);
    // Another canvas colour: the frame is drawn whole, and is the same again.
    build(list, frames.back());
    const uint64_t before = kept.framesKept();
    for (SoftwareRenderer* r : {&kept, &whole}) {
        r->beginFrame({0.2f, 0.25f, 0.4f, 1});
        r->draw(list);
        r->endFrame();
    }
    EXPECT_EQ(kept.framesKept(), before);
    EXPECT_EQ(kept.changedTiles(), nullptr);
    EXPECT_TRUE(kept.image().pixels == whole.image().pixels);
}

// A triangle cut by a clip draws, inside it, the very bytes it draws whole (the bands of a
// frame drawn on two threads rely on it): gradients of every slope, cut at odd places.
TEST(SoftwareRenderer, AClippedTriangleDrawsTheBytesItDrawsWhole) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> pos(-60, 300), unit(0, 1);
    for (int t = 0; t < 200; ++t) {
        Vertex v[3];
        for (Vertex& x : v) x = {{pos(rng), pos(rng)}, {unit(rng), unit(rng), unit(rng), 0.5f + unit(rng) / 2}, {}};
        Bitmap whole(240, 240, 0x202020FF), cut(240, 240, 0x202020FF);
        rasterTriangle(whole, v[0], v[1], v[2], nullptr, {0, 0, 240, 240}, nullptr);
        const PixelBox clip{int(unit(rng) * 120), int(unit(rng) * 120), 120 + int(unit(rng) * 120),
                            120 + int(unit(rng) * 120)};
        rasterTriangle(cut, v[0], v[1], v[2], nullptr, clip, nullptr);
        for (int y = clip.y0; y < clip.y1; ++y)
            for (int x = clip.x0; x < clip.x1; ++x)
                ASSERT_EQ(cut.pixel(x, y), whole.pixel(x, y)) << "triangle " << t << " at " << x << "," << y;
    }
}
