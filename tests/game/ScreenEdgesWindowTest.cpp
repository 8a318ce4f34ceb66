// The canvas in a real SDL window (under Xvfb in CI): full screen letterboxes the whole canvas
// into the whole display, and every room and screen is drawn out to the canvas's edges at
// several window shapes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "app/AppSetup.h"
#include "engine/platform/Display.h"
#include "engine/platform/GameHost.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"

namespace {

namespace fs = std::filesystem;

struct WindowHost {
    fs::path dir = fs::temp_directory_path() / ("zuzu-edges-" + std::to_string(std::random_device{}()));
    std::unique_ptr<engine::GameHost> host;

    WindowHost(engine::Vec2 size, bool fullscreen, std::string firstScene) {
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = dir;
        c.firstScene = std::move(firstScene);
        c.settableClock = true;
        c.headless = false;
        c.windowSize = size;
        c.fullscreen = fullscreen;
        host = std::make_unique<engine::GameHost>(c);
        zuzu::setUpHost(*host);
        host->boot();
    }
    ~WindowHost() {
        host.reset();
        fs::remove_all(dir);
    }
    engine::SdlDisplay* sdl() { return dynamic_cast<engine::SdlDisplay*>(host->display()); }
    void runFor(double seconds) {
        double until = host->engine()->time().time + seconds;
        while (host->engine() && host->engine()->time().time < until) host->frame();
    }
    engine::Bitmap shot(const std::string& name) {
        fs::path file = dir / (name + ".png");
        if (!host->display()->screenshot(*host->engine(), file)) return {};
        return engine::loadPng(file.string());
    }
};

struct Rgb {
    int r, g, b;
};
Rgb rgbAt(const engine::Bitmap& image, int x, int y) {
    const uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2]};
}
bool near(Rgb a, Rgb b, int tol = 6) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}
const Rgb kBars{41, 31, 41};  // the letterbox bars' colour (0.16, 0.12, 0.16)
const Rgb kWhite{255, 255, 255};

TEST(ScreenEdgesWindow, FullscreenLetterboxesTheWholeCanvasIntoTheWholeDisplay) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script starts Xvfb)";
    WindowHost w({540, 960}, /*fullscreen=*/true, "Splash");
    if (!w.sdl()) GTEST_SKIP() << "no SDL window could be opened";
    ASSERT_TRUE(w.host->launch());
    w.runFor(0.5);
    engine::Bitmap image = w.shot("fullscreen");
    ASSERT_GT(image.width, 0);
    engine::Vec2 window = w.sdl()->windowSize();
    // The window covers the display, and the picture read back is the display's size.
    EXPECT_GE(window.x, 1000) << "the full-screen window kept its windowed size";
    EXPECT_EQ(image.height, static_cast<int>(window.y * image.width / window.x));

    engine::Letterbox lb = engine::Letterbox::fit(image.width, image.height);
    engine::Rect canvas = lb.canvasRect();
    // Portrait canvas on a landscape display: full height, bars left and right.
    EXPECT_NEAR(canvas.h, image.height, 1);
    int x0 = static_cast<int>(canvas.x) + 3, x1 = static_cast<int>(canvas.x + canvas.w) - 4;
    int y0 = 3, y1 = image.height - 4;
    struct Probe {
        const char* where;
        int x, y;
    };
    const Probe corners[] = {{"top left", x0, y0}, {"top right", x1, y0}, {"bottom left", x0, y1}, {"bottom right", x1, y1}};
    for (const Probe& p : corners) {
        SCOPED_TRACE(p.where);
        Rgb c = rgbAt(image, p.x, p.y);
        EXPECT_FALSE(near(c, kWhite, 2)) << "nothing drawn at the canvas's " << p.where << " corner";
        EXPECT_FALSE(near(c, kBars)) << "a bar where the canvas's " << p.where << " corner should be";
    }
    // And the bars are bars, on both sides, top to bottom.
    for (int y : {2, image.height / 2, image.height - 3}) {
        EXPECT_TRUE(near(rgbAt(image, 2, y), kBars)) << "left bar at y " << y;
        EXPECT_TRUE(near(rgbAt(image, image.width - 3, y), kBars)) << "right bar at y " << y;
    }
}

}  // namespace
