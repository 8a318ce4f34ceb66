#include <gtest/gtest.h>

#include <vector>

#include "engine/render/LayerCache.h"
#include "engine/render/TileMask.h"
#include "tests/engine/render/PixelBoxEquality.h"

using namespace engine;

namespace {

constexpr int kT = TileMask::kTile;

// Whether each tile of a w x h output is inside one of the rectangles, as a string of 0/1 by rows.
std::string tilesOf(const std::vector<PixelBox>& rects, int w, int h) {
    std::string s;
    for (int y = 0; y < h; y += kT)
        for (int x = 0; x < w; x += kT) {
            int inside = 0;
            for (const PixelBox& r : rects) inside += x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1;
            s += inside > 1 ? '2' : char('0' + inside);  // '2': covered twice, copied twice
        }
    return s;
}

// A batch of `quads` quads at x, each a triangle pair, distinct by their colour.
DrawBatch batch(float x, float shade, int quads = 1) {
    DrawBatch b;
    for (int q = 0; q < quads; ++q) {
        uint32_t base = static_cast<uint32_t>(b.vertices.size());
        for (Vec2 p : {Vec2{x, 0}, Vec2{x + 10, 0}, Vec2{x + 10, 10}, Vec2{x, 10}})
            b.vertices.push_back({p, {shade, 0.5f, 0.5f, 1}, {}});
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) b.indices.push_back(base + i);
    }
    return b;
}

}  // namespace

// The rectangles cover every marked tile once and nothing else, clamped to the output; a run
// repeated in the rows below grows into one rectangle.
TEST(TileMask, RectanglesCoverTheMarkedTilesOnce) {
    const int w = 5 * kT + 7, h = 4 * kT + 3;  // edge tiles are partial
    struct Case {
        const char* what;
        std::vector<PixelBox> boxes;
        std::string tiles;
        size_t rects;
    };
    const Case cases[] = {
        {"nothing",
         {},
         "000000"
         "000000"
         "000000"
         "000000"
         "000000",
         0},
        {"an empty box", {{40, 40, 40, 90}}, std::string(30, '0'), 0},
        {"one pixel",
         {{kT + 1, kT + 1, kT + 2, kT + 2}},
         "000000"
         "010000"
         "000000"
         "000000"
         "000000",
         1},
        {"a column over three rows",
         {{2 * kT, 0, 3 * kT, 3 * kT}},
         "001000"
         "001000"
         "001000"
         "000000"
         "000000",
         1},
        {"two boxes, overlapping",
         {{0, 0, 2 * kT, 2 * kT}, {kT, kT, 3 * kT, 2 * kT}},
         "110000"
         "111000"
         "000000"
         "000000"
         "000000",
         2},
        {"past the output's edges",
         {{-50, 4 * kT + 1, w + 50, h + 50}},
         "000000"
         "000000"
         "000000"
         "000000"
         "111111",
         1},
    };
    for (const Case& c : cases) {
        TileMask mask;
        mask.reset(w, h);
        for (const PixelBox& b : c.boxes) mask.add(b);
        EXPECT_EQ(tilesOf(mask.rects(), w, h), c.tiles) << c.what;
        EXPECT_EQ(mask.rects().size(), c.rects) << c.what;
        for (const PixelBox& r : mask.rects()) EXPECT_TRUE(r.x1 <= w && r.y1 <= h && r.x0 >= 0 && r.y0 >= 0) << c.what;
    }
    TileMask all;
    all.reset(w, h);
    all.addAll();
    ASSERT_EQ(all.rects().size(), 1u);
    EXPECT_TRUE(all.rects()[0] == (PixelBox{0, 0, w, h}));
    // Intersected, only the tiles both mark stay (what of a layer lies in a frame's damage).
    TileMask layer, damage;
    layer.reset(w, h), damage.reset(w, h);
    layer.add({0, 0, 3 * kT, 2 * kT});
    damage.add({2 * kT, kT, 5 * kT, 3 * kT});
    layer.intersect(damage);
    EXPECT_EQ(tilesOf(layer.rects(), w, h),
              "000000"
              "001000"
              "000000"
              "000000"
              "000000");
    // Subtracted, the tiles the other marks go (the composite copied where nothing moves).
    TileMask still;
    still.reset(w, h);
    still.addAll();
    still.subtract(damage);
    EXPECT_EQ(tilesOf(still.rects(), w, h),
              "111111"
              "110001"
              "110001"
              "111111"
              "111111");
    TileMask other;
    other.reset(w + kT, h);
    still.subtract(other);
    EXPECT_EQ(tilesOf(still.rects(), w, h).find('0'), 1 * 6 + 2) << "a mask of another size takes none away";
    damage.intersect(other);
    EXPECT_TRUE(damage.empty()) << "a mask of another size leaves none";
    all.reset(w, h);
    EXPECT_TRUE(all.empty());
}

// Many moving parts between two still runs (a pet of thirty parts between its room and the
// interface) leave the run after them matched: it stays one layer from frame to frame.
TEST(LayerCache, AStillRunAfterManyMovingBatchesIsStillALayer) {
    const size_t moving = 40;
    auto frame = [&](float offset) {
        std::vector<DrawBatch> b;
        b.push_back(batch(0, 0.1f, 200));                                                  // the room
        for (size_t i = 0; i < moving; ++i) b.push_back(batch(offset, 0.2f + i * 0.01f));  // the pet
        for (int i = 0; i < 4; ++i) b.push_back(batch(500.f + i * 20, 0.7f, 80));          // the interface
        return b;
    };
    LayerCache cache(false);
    std::vector<uint64_t> versions(1 + moving + 4, 0);
    auto plan = [&](float offset) {
        std::vector<DrawBatch> b = frame(offset);
        std::vector<LayerCache::Step> steps = cache.plan(b, versions, 100, 100);
        cache.remember(b, versions);
        return steps;
    };
    plan(0);
    plan(1);
    for (float offset : {2.f, 3.f, 4.f}) {
        std::vector<LayerCache::Step> steps = plan(offset);
        ASSERT_EQ(steps.size(), 3u) << offset;
        EXPECT_TRUE(steps[0].layer && steps[0].count == 1);
        EXPECT_TRUE(!steps[1].layer && steps[1].count == moving);
        EXPECT_TRUE(steps[2].layer && steps[2].count == 4 && steps[2].first == 1 + moving);
        EXPECT_FALSE(steps[0].fresh || steps[2].fresh) << "the layers are kept, not drawn again";
    }
    EXPECT_EQ(cache.layersDrawn(), 2u);
}
