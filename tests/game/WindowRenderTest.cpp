// What the real window shows matches the software renderer's picture of the same moment (the
// one headless screenshots and the committed screenshots come from), room by room, at night
// and in the bed close-up, within a small tolerance; and it stays so over frames in which
// nothing but the pet moves, when the window redraws only what changed. On SDL's software
// renderer (the frames drawn with layers) and on OpenGL (triangles through SDL).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string_view>

#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Services.h"
#include "engine/ui/FrameRenderer.h"
#include "tests/support/TestGame.h"
#include "tests/support/UnnamedLeaks.h"

namespace {

struct Difference {
    double changedFraction = 1, mean = 255;
};

// A pixel counts as changed when a channel differs by more than 32 of 255.
Difference compare(const engine::Bitmap& a, const engine::Bitmap& b) {
    Difference d;
    if (a.width != b.width || a.height != b.height || a.empty()) return d;
    long changed = 0;
    double sum = 0;
    const long n = static_cast<long>(a.width) * a.height;
    for (long i = 0; i < n; ++i) {
        int m = 0;
        for (int c = 0; c < 3; ++c) m = std::max(m, std::abs(int(a.pixels[i * 4 + c]) - int(b.pixels[i * 4 + c])));
        sum += m;
        changed += m > 32;
    }
    return {double(changed) / double(n), sum / double(n)};
}

class WindowRender : public testing::TestWithParam<const char*> {};

TEST_P(WindowRender, TheWindowDrawsWhatTheSoftwareRendererDraws) {
    [[maybe_unused]] UnnamedLeaks glDriver;
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script starts Xvfb)";
    const char* wasDriver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    std::string restore = wasDriver ? wasDriver : "";
    if (*GetParam()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
    struct Restore {
        std::string driver;
        ~Restore() { SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver.empty() ? nullptr : driver.c_str()); }
    } restoreDriver{restore};
    // Nothing may fail to draw (a texture the window lost and still names, say).
    int errors = 0;
    struct RestoreSink {
        engine::log::Sink previous;
        ~RestoreSink() { engine::log::setSink(previous); }
    } restoreSink{engine::log::setSink([&errors](engine::LogLevel level, std::string_view line) {
        errors += level == engine::LogLevel::Error;
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    })};
    TestGame g("Main", /*headless=*/false);
    auto* display = dynamic_cast<engine::SdlDisplay*>(g.host->display());
    if (!display) GTEST_SKIP() << "no SDL window could be opened";
    std::ostringstream out;
    engine::ScriptRunner runner(*g.host, out);
    ASSERT_EQ(
        runner.run("clock 2026-03-05T10:00:00 +01:00\nstore string RewardDate \"3/5/2026\"\nstore int firstlaunchh "
                   "1\nstore int firsttimeenter 1\n"
                   "store int isBrushTeeth 1\nstart Main\nwait 2\ntap Main:Overlay/PromoPanel/Card/Close\nwait 1\n",
                   "intro"),
        0);
    struct View {
        const char* name;
        const char* script;
    };
    const View views[] = {
        {"living", ""},
        {"kitchen", "tap Main:Canvas/RoomButtons/Kitchen\nwait 1\n"},
        {"toilet", "tap Main:Canvas/RoomButtons/Toilet\nwait 1\n"},
        {"bedroom", "tap Main:Canvas/RoomButtons/Bedroom\nwait 1\n"},
        {"makeup", "tap Main:Canvas/RoomButtons/MakeUp\nwait 1\n"},
        {"wardrobe", "call RoomManager.GoToClothRoom\nwait 1\n"},
        {"bed close-up",
         "call RoomManager.ExitClothRoom\ntap Main:Canvas/RoomButtons/Bedroom\nwait 1\n"
         "tap Main:Rooms/Bedroom/Overview/Bed\nwait 1\n"},
        {"night", "tap Main:Rooms/Bedroom/BedCloseUp/Lamp\nwait 2\n"},
    };
    auto* frames = g.host->engine()->services().get<engine::FrameRenderer>();
    const auto shot = g.dir / "window.png";
    for (const View& v : views) {
        ASSERT_EQ(runner.run(v.script, v.name), 0) << v.name << "\n" << out.str();
        // Half way, the driver says it lost every texture: what the window kept is made again.
        if (std::string_view(v.name) == "bedroom") {
            SDL_Event lost{};
            lost.type = SDL_RENDER_DEVICE_RESET;
            SDL_PushEvent(&lost);
        }
        // Several frames in a row: a redraw of only what changed must not leave anything behind.
        for (int k = 0; k < 3; ++k) {
            g.host->frame();
            ASSERT_TRUE(display->screenshot(*g.host->engine(), shot));
            engine::Bitmap window = engine::loadPng(shot.string());
            engine::Vec2 size = display->windowSize();
            engine::Bitmap software = frames->snapshot(*g.host->engine(), window.width, window.height);
            ASSERT_EQ(window.width, int(size.x)) << v.name;
            Difference d = compare(window, software);
            // SDL's software renderer shows the game's own rasteriser's picture, layers or not:
            // the same but for rounding. Another rasteriser may put an edge a pixel further.
            const bool own = std::string_view(GetParam()) == "software";
            EXPECT_LE(d.changedFraction, own ? 0.001 : 0.01) << v.name << " frame " << k;
            EXPECT_LE(d.mean, own ? 0.05 : 1.5) << v.name << " frame " << k;
        }
    }
    EXPECT_EQ(errors, 0);
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowRender, testing::Values("software", "opengl"),
                         [](const testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
