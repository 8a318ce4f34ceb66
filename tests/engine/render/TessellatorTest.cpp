#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Tessellator.h"

using namespace engine;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float triArea(Vec2 a, Vec2 b, Vec2 c) { return std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2; }

// Geometric area, and coverage (alpha-weighted: alpha varies linearly, so its mean over a
// triangle is the mean of the vertex alphas).
struct Areas {
    float geometric = 0, coverage = 0;
};
Areas areasOf(const Mesh& m) {
    Areas a;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vertex &p = m.vertices[m.indices[i]], &q = m.vertices[m.indices[i + 1]],
                     &r = m.vertices[m.indices[i + 2]];
        float area = triArea(p.pos, q.pos, r.pos);
        a.geometric += area;
        a.coverage += area * (p.color.a + q.color.a + r.color.a) / 3;
    }
    return a;
}

void expectWellFormed(const Mesh& m) {
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
    for (const Vertex& v : m.vertices) {
        ASSERT_TRUE(std::isfinite(v.pos.x) && std::isfinite(v.pos.y));
        ASSERT_TRUE(std::isfinite(v.color.a));
    }
}

Mesh tess(const VectorShape& s, bool aa, float pixelScale = 1) {
    Mesh m;
    TessellationOptions o;
    o.antialias = aa;
    o.pixelScale = pixelScale;
    tessellate(s, o, m);
    return m;
}

}  // namespace

TEST(Tessellator, FilledAreasMatchAnalyticAreas) {
    struct Case {
        const char* name;
        VectorShape shape;
        float area;
    };
    // An L-shape (concave) and a five-pointed star (concave, 10 vertices).
    std::vector<Vec2> star;
    for (int k = 0; k < 10; ++k) {
        float r = k % 2 ? 40.f : 100.f, a = -kPi / 2 + kPi * k / 5;
        star.push_back({200 + r * std::cos(a), 200 + r * std::sin(a)});
    }
    // Star area: 10 triangles between centre and consecutive points.
    float starArea = 10 * 0.5f * 100 * 40 * std::sin(kPi / 5);
    Case cases[] = {
        {"ellipse", VectorShape::ellipse({300, 400}, {200, 120}, Fill::solid({1, 0, 0})), kPi * 200 * 120},
        {"small circle", VectorShape::circle({50, 50}, 12, Fill::solid({1, 0, 0})), kPi * 12 * 12},
        {"rounded rect", VectorShape::roundedRect({10, 20, 400, 200}, 40, Fill::solid({0, 1, 0})),
         400 * 200 - (4 - kPi) * 40 * 40},
        {"rounded rect, mixed corners",
         VectorShape::roundedRect({0, 0, 300, 100}, 0, 50, 10, 40, Fill::solid({0, 1, 0})),
         300 * 100 - (1 - kPi / 4) * (50 * 50 + 10 * 10 + 40 * 40)},
        {"L polygon",
         VectorShape::polygon({{0, 0}, {200, 0}, {200, 50}, {50, 50}, {50, 200}, {0, 200}}, Fill::solid({0, 0, 1})),
         200 * 50 + 50 * 150},
        {"star", VectorShape::polygon(star, Fill::solid({1, 1, 0})), starArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mesh plain = tess(c.shape, false);
        expectWellFormed(plain);
        EXPECT_NEAR(areasOf(plain).geometric, c.area, c.area * 0.01f);
        // The feather is centred on the edge, so coverage keeps the area too.
        Mesh aa = tess(c.shape, true);
        expectWellFormed(aa);
        EXPECT_NEAR(areasOf(aa).coverage, c.area, c.area * 0.01f);
    }
}

TEST(Tessellator, ConcaveTriangulationStaysInsideThePolygon) {
    Contour u = {{0, 0}, {60, 0}, {60, 100}, {40, 100}, {40, 20}, {20, 20}, {20, 100}, {0, 100}};
    auto idx = triangulate(u);
    ASSERT_EQ(idx.size(), (u.size() - 2) * 3);
    for (size_t i = 0; i < idx.size(); i += 3) {
        Vec2 c = (u[idx[i]] + u[idx[i + 1]] + u[idx[i + 2]]) / 3;
        EXPECT_TRUE(pointInPolygon(u, c)) << "triangle " << i / 3 << " centroid " << c.x << "," << c.y;
    }
    // The same polygon wound the other way triangulates to the same area.
    Contour rev(u.rbegin(), u.rend());
    float a = 0;
    auto ridx = triangulate(rev);
    for (size_t i = 0; i < ridx.size(); i += 3) a += triArea(rev[ridx[i]], rev[ridx[i + 1]], rev[ridx[i + 2]]);
    EXPECT_NEAR(a, 60 * 100 - 20 * 80, 0.5f);
}

TEST(Tessellator, DegenerateInputGivesNoTrianglesAndNoGarbage) {
    float nan = std::nanf("");
    struct Case {
        const char* name;
        VectorShape shape;
    };
    Case cases[] = {
        {"empty polygon", VectorShape::polygon({}, Fill::solid({}))},
        {"two points", VectorShape::polygon({{0, 0}, {10, 10}}, Fill::solid({}))},
        {"collinear", VectorShape::polygon({{0, 0}, {10, 10}, {20, 20}, {30, 30}}, Fill::solid({}))},
        {"repeated point", VectorShape::polygon({{5, 5}, {5, 5}, {5, 5}}, Fill::solid({}))},
        {"NaN points", VectorShape::polygon({{nan, 0}, {1, nan}, {nan, nan}}, Fill::solid({}))},
        {"zero ellipse", VectorShape::ellipse({10, 10}, {0, 30}, Fill::solid({}))},
        {"NaN ellipse", VectorShape::ellipse({nan, 10}, {10, 10}, Fill::solid({}))},
        {"zero rect", VectorShape::roundedRect({10, 10, 0, 50}, 5, Fill::solid({}))},
        {"path with only a move", VectorShape::pathShape({moveTo({1, 1})}, true, Fill::solid({}))},
        {"empty path", VectorShape::pathShape({}, true, Fill::solid({}))},
        {"zero-width line", VectorShape::polyline({{0, 0}, {100, 0}}, 0, {1, 1, 1})},
        {"empty line", VectorShape::polyline({}, 5, {1, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool aa : {false, true}) {
            Mesh m = tess(c.shape, aa);
            expectWellFormed(m);
            EXPECT_EQ(m.triangleCount(), 0u);
        }
    }
    // A self-intersecting bow tie must not hang or crash, and stays well formed.
    Mesh bow = tess(VectorShape::polygon({{0, 0}, {100, 100}, {100, 0}, {0, 100}}, Fill::solid({})), true);
    expectWellFormed(bow);
    // A huge rounded-rect radius is clamped to a stadium, not an inside-out shape.
    Mesh stadium = tess(VectorShape::roundedRect({0, 0, 200, 100}, 1000, Fill::solid({})), false);
    EXPECT_NEAR(areasOf(stadium).geometric, 100 * 100 + kPi * 50 * 50, 200);
}

TEST(Tessellator, CurvesFollowTheOutputScale) {
    // Chord error stays under the tolerance (in output pixels), so a larger output gets more
    // segments and the same number of pixels of error.
    for (float scale : {0.5f, 1.f, 4.f}) {
        SCOPED_TRACE(scale);
        float r = 200, tol = 0.2f;
        auto contours = flattenShape(VectorShape::circle({0, 0}, r, Fill::solid({})), tol / scale);
        ASSERT_EQ(contours.size(), 1u);
        const Contour& c = contours[0];
        float worst = 0;
        for (size_t i = 0; i < c.size(); ++i) {
            Vec2 mid = (c[i] + c[(i + 1) % c.size()]) / 2;
            worst = std::max(worst, r - mid.length());
        }
        EXPECT_LE(worst * scale, tol * 1.01f);
        EXPECT_GT(worst * scale, tol * 0.3f);  // and not wastefully many segments
    }
    auto small = flattenShape(VectorShape::circle({0, 0}, 200, Fill::solid({})), 0.2f);
    auto large = flattenShape(VectorShape::circle({0, 0}, 200, Fill::solid({})), 0.05f);
    EXPECT_GT(large[0].size(), small[0].size() * 3 / 2);

    // A cubic path lies on the curve: check midpoint of a symmetric arch.
    auto path = flattenShape(
        VectorShape::pathShape({moveTo({0, 0}), cubicTo({0, -100}, {100, -100}, {100, 0})}, false, Fill::none()), 0.1f);
    ASSERT_EQ(path.size(), 1u);
    float top = 0;
    for (Vec2 p : path[0]) top = std::min(top, p.y);
    EXPECT_NEAR(top, -75, 0.2f);  // B(0.5).y = 3/4 * -100
}

TEST(Tessellator, StrokeCoversSegmentsJoinsAndCaps) {
    // A straight stroke with round caps: a rectangle plus one full disc.
    float w = 10;
    Mesh straight = tess(VectorShape::polyline({{0, 0}, {100, 0}}, w, {1, 1, 1}), false);
    expectWellFormed(straight);
    EXPECT_NEAR(areasOf(straight).geometric, 100 * w + kPi * 25, (100 * w) * 0.01f);
    Mesh straightAa = tess(VectorShape::polyline({{0, 0}, {100, 0}}, w, {1, 1, 1}), true);
    EXPECT_NEAR(areasOf(straightAa).coverage, 100 * w + kPi * 25, (100 * w) * 0.01f);

    // A closed square outline: the square offset out by w/2 with round corners, minus the
    // square offset in by w/2.
    Mesh ring = tess(VectorShape::polyline({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, w, {1, 1, 1}, true), false);
    float expected = 100 * 100 + 4 * 100 * w / 2 + kPi * w * w / 4 - (100 - w) * (100 - w);
    EXPECT_NEAR(areasOf(ring).geometric, expected, expected * 0.01f);

    // A right-angle turn keeps its width on both legs: no vertex strays beyond w/2 of the path.
    Mesh turn = tess(VectorShape::polyline({{0, 0}, {100, 0}, {100, 100}}, w, {1, 1, 1}), false);
    auto distToSegment = [](Vec2 p, Vec2 a, Vec2 b) {
        Vec2 d = b - a;
        float t = clamp01(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y));
        return (p - (a + d * t)).length();
    };
    for (const Vertex& v : turn.vertices) {
        float d = std::min(distToSegment(v.pos, {0, 0}, {100, 0}), distToSegment(v.pos, {100, 0}, {100, 100}));
        EXPECT_LE(d, w / 2 + 0.05f);
    }
    // Two legs overlapping in a (w/2)^2 square at the inner corner, a quarter disc of round join
    // outside it, and two half-disc caps.
    float turnArea = 200 * w - w * w / 4 + kPi * w * w / 16 + kPi * w * w / 4;
    EXPECT_NEAR(areasOf(turn).geometric, turnArea, turnArea * 0.01f);
}

TEST(Tessellator, GradientsColourVerticesFromTheirPositions) {
    Color top{1, 0, 0}, bottom{0, 0, 1};
    Mesh m = tess(VectorShape::roundedRect({0, 0, 100, 200}, 0, Fill::linear(top, bottom, 90)), false);
    for (const Vertex& v : m.vertices) {
        float t = v.pos.y / 200;
        EXPECT_NEAR(v.color.r, 1 - t, 1e-3f);
        EXPECT_NEAR(v.color.b, t, 1e-3f);
    }
    Mesh r = tess(VectorShape::circle({50, 50}, 50, Fill::radial({1, 1, 1}, {0, 0, 0}, {50, 50}, 50)), false);
    for (const Vertex& v : r.vertices) EXPECT_NEAR(v.color.r, 1 - clamp01((v.pos - Vec2{50, 50}).length() / 50), 2e-3f);
}

// A radial ramp comes out right at every pixel, whether it is drawn as a fan from its centre
// (an ellipse around it with a soft ramp, as the art has: few triangles) or cut small (a steep
// ramp, a long-edged rectangle, a centre off to one side); the colour at each covered pixel
// centre is the ramp's within a few levels.
TEST(Tessellator, RadialRampsAreRightEverywhereAndEllipsesTakeFewTriangles) {
    const Color inner{1, 1, 1}, soft{0.85f, 0.8f, 0.75f}, steep{0.1f, 0.2f, 0.6f};
    struct Case {
        const char* what;
        VectorShape shape;
        Vec2 centre;
        float radius;
        size_t maxTriangles;   // 0: any
        float pixelScale = 1;  // what the mesh is cut for (it is drawn at 1 all the same)
    };
    const Case cases[] = {
        {"circle, soft",
         VectorShape::circle({100, 100}, 80, Fill::radial(inner, soft, {100, 100}, 80)),
         {100, 100},
         80,
         200},
        {"ellipse, soft, the ramp's circle its bounds'",
         VectorShape::ellipse({100, 100}, {60, 90}, Fill::radial(inner, soft)),
         {100, 100},
         90,
         200},
        {"circle, steep",
         VectorShape::circle({100, 100}, 80, Fill::radial(inner, steep, {100, 100}, 80)),
         {100, 100},
         80,
         0},
        {"rectangle",
         VectorShape::roundedRect({20, 40, 160, 120}, 0, Fill::radial(inner, soft, {100, 100}, 100)),
         {100, 100},
         100,
         0},
        {"centre off the shape",
         VectorShape::circle({100, 100}, 60, Fill::radial(inner, steep, {20, 20}, 200)),
         {20, 20},
         200,
         0},
        // Cut for a small drawing, the outline is coarse unless the ramp asks for more points;
        // a fan took it from over a thousand triangles.
        {"ellipse, soft, cut for a third of its size",
         VectorShape::ellipse({100, 100}, {60, 90}, Fill::radial(inner, soft)),
         {100, 100},
         90,
         200,
         0.3f},
    };
    for (const Case& c : cases) {
        const Color outer = c.shape.fill.color2;
        Mesh m = tess(c.shape, false, c.pixelScale);
        expectWellFormed(m);
        if (c.maxTriangles) { EXPECT_LE(m.triangleCount(), c.maxTriangles) << c.what; }
        SoftwareRenderer sw(1080, 1920);  // the canvas's own size: output pixels are canvas pixels
        sw.beginFrame({0, 0, 0, 1});
        DrawList list;
        list.addMesh(m);
        sw.draw(list);
        int worst = 0, covered = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const Vec2 p{x + 0.5f, y + 0.5f};
                const uint8_t* px = sw.image().at(x, y);
                if (px[0] == 0 && px[1] == 0 && px[2] == 0) continue;  // not covered
                ++covered;
                float t = std::clamp((p - c.centre).length() / c.radius, 0.f, 1.f);
                const float want[3] = {inner.r + (outer.r - inner.r) * t, inner.g + (outer.g - inner.g) * t,
                                       inner.b + (outer.b - inner.b) * t};
                for (int k = 0; k < 3; ++k)
                    worst = std::max(worst, std::abs(int(px[k]) - int(std::lround(want[k] * 255))));
            }
        EXPECT_GT(covered, 100) << c.what;
        EXPECT_LE(worst, 4) << c.what;
    }
}
