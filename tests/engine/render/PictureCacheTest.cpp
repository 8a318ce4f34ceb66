#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/PictureCache.h"
#include "engine/render/ShelfPacker.h"
#include "tests/engine/render/PixelBoxEquality.h"

using namespace engine;

namespace {

// A named batch of `triangles` triangles over a 20 x 20 square, placed by `t` (canvas units).
DrawBatch sprite(uint64_t name, const Affine2& t, size_t triangles = 40) {
    DrawBatch b;
    b.source = {name, t, {1, 1, 1, 1}};
    for (Vec2 p : {Vec2{0, 0}, Vec2{20, 0}, Vec2{20, 20}, Vec2{0, 20}}) b.vertices.push_back({t.apply(p), {}, {}});
    for (size_t i = 0; i < triangles; ++i) b.indices.insert(b.indices.end(), {0, 1, 2});
    return b;
}

}  // namespace

// Frame by frame, what a sprite gets: triangles the first frame it moves, a picture drawn the
// second, the picture moved while it only moves, drawn again when it grows (but not two frames
// running), and nothing for what cannot be a picture.
TEST(PictureCache, AMovingSpriteIsDrawnOnceAndThenMoved) {
    const Affine2 toOutput = Affine2::scale(0.5f);  // canvas to output: half size
    const uint64_t pet = newMeshName(), leg = newMeshName();
    PictureCache cache;
    enum Want { Triangles, Drawn, Moved };
    struct Frame {
        const char* what;
        Affine2 at;
        Want want;
    };
    const Frame frames[] = {
        {"first seen", Affine2::translate({100, 100}), Triangles},
        {"moving again", Affine2::translate({102, 100}), Drawn},
        {"moved", Affine2::translate({110, 104}), Moved},
        {"grown a little", Affine2::translate({110, 104}) * Affine2::scale(1.03f), Moved},
        {"grown a lot", Affine2::translate({110, 104}) * Affine2::scale(1.2f), Drawn},
        {"growing on", Affine2::translate({110, 104}) * Affine2::scale(1.5f), Triangles},
        {"grown", Affine2::translate({110, 104}) * Affine2::scale(1.5f), Drawn},
        {"half out of the output", Affine2::translate({-10, 104}) * Affine2::scale(1.5f), Moved},  // all of it is there
        // A picture is drawn only of a sprite all inside the output: what lies outside would
        // be missing when it moves in.
        {"grown half out", Affine2::translate({-10, 104}) * Affine2::scale(2.f), Triangles},
        {"back", Affine2::translate({110, 104}), Drawn},
        {"still there", Affine2::translate({110, 104}), Moved},
    };
    Affine2 drawnAt;
    for (const Frame& f : frames) {
        cache.beginFrame(400, 400);
        const PictureCache::Use use = cache.use(sprite(pet, f.at), toOutput);
        const Want got = !use.id ? Triangles : use.redraw ? Drawn : Moved;
        EXPECT_EQ(got, f.want) << f.what;
        if (got == Drawn) {
            drawnAt = f.at;
            // The box holds the sprite's output pixels and one more all round.
            const Vec2 a = toOutput.apply(f.at.apply({0, 0})), b = toOutput.apply(f.at.apply({20, 20}));
            EXPECT_EQ(use.box.x0, int(std::floor(a.x)) - 1) << f.what;
            EXPECT_EQ(use.box.y1, int(std::ceil(b.y)) + 1) << f.what;
        }
        if (got == Moved) {
            // The move takes the picture's corner to where the sprite's corner is now.
            const Vec2 was = toOutput.apply(drawnAt.apply({20, 20})), now = toOutput.apply(f.at.apply({20, 20}));
            const Vec2 moved = use.move.apply(was);
            EXPECT_NEAR(moved.x, now.x, 1e-3f) << f.what;
            EXPECT_NEAR(moved.y, now.y, 1e-3f) << f.what;
        }
    }
    EXPECT_EQ(cache.takeDropped().size(), 1u) << "the picture given up half out of the output";

    // A sprite drawn twice a frame, the second mirrored, has a picture for each place; what is
    // not a named, untextured mesh of some size has none.
    for (int frame = 0; frame < 3; ++frame) {
        cache.beginFrame(400, 400);
        const float x = 200 + frame;
        const PictureCache::Use left = cache.use(sprite(leg, Affine2::translate({x, 200})), toOutput);
        const PictureCache::Use right =
            cache.use(sprite(leg, Affine2::translate({x + 100, 200}) * Affine2::scale(Vec2{-1, 1})), toOutput);
        if (frame > 0) {
            EXPECT_TRUE(left.id && right.id && left.id != right.id) << frame;
            EXPECT_EQ(left.redraw, frame == 1);
            EXPECT_EQ(right.redraw, frame == 1);
        }
        DrawBatch unnamed = sprite(0, Affine2::translate({x, 10})), small = sprite(newMeshName(), {}, 3),
                  textured = sprite(leg + 1000, Affine2::translate({x, 10}));
        textured.texture = 7;
        for (const DrawBatch* b : {&unnamed, &small, &textured}) EXPECT_EQ(cache.use(*b, toOutput).id, 0u);
    }
    // Unused pictures go after a while, and the caller hears of each.
    for (uint64_t i = 0; i <= PictureCache::kKeepFrames + 1; ++i) cache.beginFrame(400, 400);
    EXPECT_EQ(cache.size(), 0u);
    std::vector<uint64_t> dropped = cache.takeDropped();
    EXPECT_GE(dropped.size(), 3u);
}

// A picture that lost its pixels is drawn anew where its sprite is now, and moved from there.
TEST(PictureCache, APictureDrawnAnewStartsFromWhereItsSpriteIs) {
    const uint64_t pet = newMeshName();
    PictureCache cache;
    for (float x : {10.f, 12.f}) {
        cache.beginFrame(400, 400);
        cache.use(sprite(pet, Affine2::translate({x, 10})), {});
    }
    cache.beginFrame(400, 400);
    const DrawBatch now = sprite(pet, Affine2::translate({30, 10}));
    const PictureCache::Use moved = cache.use(now, {});
    ASSERT_TRUE(moved.id && !moved.redraw);
    const PictureCache::Use anew = cache.redraw(moved.id, now, {});
    EXPECT_EQ(anew.id, moved.id);
    EXPECT_TRUE(anew.redraw);
    EXPECT_EQ(anew.box.x0, 29) << "the box is where the sprite is now";
    cache.beginFrame(400, 400);
    const PictureCache::Use next = cache.use(sprite(pet, Affine2::translate({31, 10})), {});
    EXPECT_FALSE(next.redraw);
    EXPECT_NEAR(next.move.tx, 1, 1e-4f) << "moved from where it was drawn anew";
    EXPECT_EQ(cache.redraw(12345, now, {}).id, 0u) << "no such picture";
}

// Places never overlap and stay inside the atlas; a full atlas places nothing more.
TEST(ShelfPacker, PlacesDoNotOverlapUntilTheAtlasIsFull) {
    ShelfPacker packer;
    packer.reset(100, 60);
    std::vector<PixelBox> placed;
    const std::pair<int, int> sizes[] = {{40, 20}, {40, 18}, {30, 20}, {50, 30}, {60, 10}, {101, 5}, {10, 61}, {0, 5}};
    for (auto [w, h] : sizes) {
        std::optional<PixelBox> p = packer.place(w, h);
        if (!p) continue;
        EXPECT_EQ(p->x1 - p->x0, w);
        EXPECT_EQ(p->y1 - p->y0, h);
        EXPECT_TRUE(p->x0 >= 0 && p->y0 >= 0 && p->x1 <= 100 && p->y1 <= 60) << w << "x" << h;
        for (const PixelBox& q : placed)
            EXPECT_TRUE(p->x1 <= q.x0 || q.x1 <= p->x0 || p->y1 <= q.y0 || q.y1 <= p->y0)
                << w << "x" << h << " overlaps";
        placed.push_back(*p);
    }
    // 40x20 and 40x18 share the first shelf; 30x20 no longer fits there and opens a second;
    // 50x30 would end below the atlas; 60x10 opens a third (40 to 50), since a shelf twice
    // its height would waste half of it; the rest never fit.
    EXPECT_EQ(placed.size(), 4u);
    EXPECT_TRUE(placed[3] == (PixelBox{0, 40, 60, 50}));
    EXPECT_FALSE(packer.place(5, 11)) << "no shelf for it, no room for another";
    packer.reset(100, 60);
    EXPECT_TRUE(packer.place(100, 60)) << "started again";
}
