// The home HUD in a real SDL window (under Xvfb in CI): each need bar's drawn fill matches its
// meter, the labels read the values, and a landscape window keeps the portrait canvas centred
// with touches landing on the right control.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "app/AppSetup.h"
#include "engine/platform/Display.h"
#include "engine/platform/GameHost.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TouchRouter.h"
#include "engine/store/Store.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/core/BeautyValueManager.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/HappinesManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/WcValueManager.h"
#include "game/rewards/ShortDate.h"
#include "tests/support/TestGame.h"

namespace {

struct WindowGame : TestGame {
    WindowGame() : TestGame("Main", /*headless=*/false) {}
};

const char* kMeters[] = {"Happiness", "Hunger", "Toilet", "Sleep", "Beauty"};
const char* kKeys[] = {"happyvalue", "kitchenvalue", "wcvalue", "sleepvalue", "beautyvalue"};
const float kValues[] = {90, 25, 60, 10, 75};
float* const kLive[] = {&HappinesManager::value, &KitchenHangryManager::value, &WcValueManager::value,
                        &BedroomSleepManager::value, &BeautyValueManager::value};

bool close(uint32_t px, engine::Color c, int tol) {
    auto ch = [&](int shift) { return static_cast<int>((px >> shift) & 0xFF); };
    auto want = [&](float v) { return static_cast<int>(v * 255 + 0.5f); };
    return std::abs(ch(24) - want(c.r)) <= tol && std::abs(ch(16) - want(c.g)) <= tol &&
           std::abs(ch(8) - want(c.b)) <= tol;
}

TEST(HudWindow, BarsMatchTheirMetersAndLabelsReadTheValues) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script starts Xvfb)";
    WindowGame g;
    if (!dynamic_cast<engine::SdlDisplay*>(g.host->display())) GTEST_SKIP() << "no SDL window could be opened";
    auto& store = g.host->store();
    store.setInt("firstlaunchh", 1);
    store.setInt("firsttimeenter", 1);
    store.setInt("RoomCount", 1);  // the kitchen: the living room's promotion panel would dim the HUD
    store.setString("RewardDate", rewards::shortDate(g.host->clock()));  // and so would the daily reward
    for (int i = 0; i < 5; ++i) store.setFloat(kKeys[i], kValues[i]);
    store.flush();
    ASSERT_TRUE(g.host->launch());
    // Bars ease at a third of the bar per second: run five seconds of game time, however fast
    // the window's frames come.
    while (g.engine().time().time < 5) g.host->frame();

    auto shot = g.dir / "hud.png";
    ASSERT_TRUE(g.host->display()->screenshot(g.engine(), shot));
    engine::Bitmap image = engine::loadPng(shot.string());
    ASSERT_GT(image.width, 0);

    for (int i = 0; i < 5; ++i) {
        std::string base = std::string("Main:Canvas/HUD/") + kMeters[i];
        engine::GameObject* fill = g.engine().FindObject(base + "/Fill");
        ASSERT_NE(fill, nullptr) << base;
        auto* img = fill->GetComponent<engine::Image>();
        engine::Rect canvasRect = engine::canvasRectOf(fill);
        engine::Rect win = g.host->display()->canvasToWindow(canvasRect);
        // Scale window points to the captured image (high-DPI outputs are larger).
        float sx = image.width / g.host->display()->windowSize().x;
        int y = static_cast<int>((win.y + win.h / 2) * sx);
        int x0 = static_cast<int>(win.x * sx), x1 = static_cast<int>((win.x + win.w) * sx);
        int filledPx = 0;
        for (int x = x0; x < x1; ++x) filledPx += close(image.pixel(x, y), img->color, 24);
        float expected = (x1 - x0) * kValues[i] / 100.f;
        EXPECT_NEAR(filledPx, expected, 4 + 0.02f * (x1 - x0)) << kMeters[i];

        auto* label = g.engine().FindObject(base + "/Value")->GetComponent<engine::Text>();
        // The label shows the meter's live value (it has run down a little) with one decimal.
        char want[16];
        std::snprintf(want, sizeof want, "%.1f%%", static_cast<double>(*kLive[i]));
        EXPECT_EQ(label->text, want) << kMeters[i];
        EXPECT_NEAR(*kLive[i], kValues[i], 0.5f) << kMeters[i];
    }
}

TEST(HudWindow, LandscapeKeepsThePortraitCanvasCentredAndTouchesLand) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script starts Xvfb)";
    WindowGame g;
    auto* sdl = dynamic_cast<engine::SdlDisplay*>(g.host->display());
    if (!sdl) GTEST_SKIP() << "no SDL window could be opened";
    ASSERT_TRUE(g.host->launch());
    sdl->resize(1280, 720);
    for (int i = 0; i < 10; ++i) g.host->frame();
    engine::Vec2 size = sdl->windowSize();
    if (size.x < size.y) GTEST_SKIP() << "the window manager kept the window portrait";
    // The whole canvas shows, centred: 720 high, 405 wide, bars left and right.
    engine::Rect canvas = sdl->canvasToWindow({0, 0, 1080, 1920});
    EXPECT_NEAR(canvas.h, size.y, 1);
    EXPECT_NEAR(canvas.x + canvas.w / 2, size.x / 2, 1);
    // A touch at a control's window position lands on that control.
    for (const char* meter : kMeters) {
        engine::GameObject* fill = g.engine().FindObject(std::string("Main:Canvas/HUD/") + meter + "/Fill");
        engine::Rect r = sdl->canvasToWindow(engine::canvasRectOf(fill));
        engine::Vec2 canvasPoint = sdl->windowToCanvas({r.x + r.w / 2, r.y + r.h / 2});
        EXPECT_EQ(engine::TouchRouter::hitObject(g.engine(), canvasPoint), fill) << meter;
    }
}

}  // namespace
