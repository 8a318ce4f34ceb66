#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera2D.h"
#include "engine/render/RenderQueue.h"

using namespace engine;

TEST(Camera2D, MapsWorldToCanvasAndBack) {
    Camera2D cam;
    cam.position = {2, 3};
    cam.orthographicSize = 4;  // 8 world units tall: 240 px per unit
    EXPECT_FLOAT_EQ(cam.pixelsPerUnit(), 240);
    Vec2 centre = cam.worldToCanvas({2, 3});
    EXPECT_NEAR(centre.x, 540, 1e-3f);
    EXPECT_NEAR(centre.y, 960, 1e-3f);
    Vec2 up = cam.worldToCanvas({2, 4});  // world y up is canvas y down
    EXPECT_NEAR(up.y, 960 - 240, 1e-3f);
    Vec2 right = cam.worldToCanvas({3, 3});
    EXPECT_NEAR(right.x, 540 + 240, 1e-3f);
    for (Vec2 p : {Vec2{0, 0}, Vec2{-7.5f, 11.25f}}) {
        Vec2 back = cam.canvasToWorld(cam.worldToCanvas(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
    }
    Rect visible = cam.visibleWorld();
    EXPECT_NEAR(visible.h, 8, 1e-4f);
    EXPECT_NEAR(visible.w, 4.5f, 1e-4f);
    Vec2 corner = cam.worldToCanvas({visible.x, visible.y});  // bottom-left of the world view
    EXPECT_NEAR(corner.x, 0, 1e-3f);
    EXPECT_NEAR(corner.y, 1920, 1e-3f);
}

TEST(Affine2, ComposesAndInverts) {
    Affine2 t = Affine2::trs({10, 20}, 0.5f, {2, 3});
    Vec2 p{3, -4};
    Vec2 q = t.apply(p);
    Vec2 manual = Affine2::translate({10, 20}).apply(Affine2::rotate(0.5f).apply(Affine2::scale(Vec2{2, 3}).apply(p)));
    EXPECT_NEAR(q.x, manual.x, 1e-4f);
    EXPECT_NEAR(q.y, manual.y, 1e-4f);
    Vec2 back = t.inverse().apply(q);
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    EXPECT_NEAR(t.scaleFactor(), std::sqrt(6.f), 1e-4f);
    EXPECT_EQ(Affine2::scale(0.f).inverse(), Affine2::identity());  // singular: no NaNs
}

TEST(RenderQueue, SortsByLayerThenOrderThenSubmission) {
    RenderQueue q;
    std::vector<std::string> seen;
    struct Row {
        int layer, order;
        const char* name;
    };
    Row rows[] = {{1, 0, "ui"}, {0, 5, "pet"}, {0, -1, "floor"}, {0, 5, "hat"}, {-1, 100, "sky"}, {0, 5, "glasses"}};
    for (const Row& r : rows)
        q.submit(r.layer, r.order, [&seen, name = std::string(r.name)](DrawList&) { seen.push_back(name); });
    DrawList list;
    q.flush(list);
    EXPECT_EQ(seen, (std::vector<std::string>{"sky", "floor", "pet", "hat", "glasses", "ui"}));
    EXPECT_EQ(q.size(), 0u);
}

TEST(Bitmap, PngRoundTrip) {
    Bitmap img(7, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x) {
            uint8_t* p = img.at(x, y);
            p[0] = uint8_t(x * 30), p[1] = uint8_t(y * 50), p[2] = uint8_t(x * y), p[3] = uint8_t(255 - x * 10);
        }
    std::string path =
        (std::filesystem::temp_directory_path() / ("zuzu-png-" + std::to_string(::getpid()) + ".png")).string();
    ASSERT_TRUE(savePng(img, path));
    Bitmap back = loadPng(path);
    std::filesystem::remove(path);
    ASSERT_EQ(back.width, 7);
    ASSERT_EQ(back.height, 5);
    EXPECT_EQ(back.pixels, img.pixels);
    EXPECT_TRUE(loadPng("/nonexistent/x.png").empty());
    EXPECT_FALSE(savePng(Bitmap{}, path));
}
