// The canvas in a real SDL window (under Xvfb in CI): full screen letterboxes the whole canvas
// into the whole display, and every room and screen is drawn out to the canvas's edges at
// several window shapes (art that stops short leaves a column of the bare clear colour).
#include <gtest/gtest.h>

#include <cmath>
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
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "game/core/AgePick.h"
#include "game/core/IntroManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/levels/LevelManager.h"
#include "game/rewards/ShortDate.h"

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
    const Probe corners[] = {
        {"top left", x0, y0}, {"top right", x1, y0}, {"bottom left", x0, y1}, {"bottom right", x1, y1}};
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

// The share of a canvas-edge column (one pixel in from the letterbox) that shows the bare
// clear colour: art that stops short of the edge leaves a band of it.
float bareShare(const engine::Bitmap& image, int x, Rgb clear) {
    int bare = 0;
    for (int y = 0; y < image.height; ++y) bare += near(rgbAt(image, x, y), clear, 3);
    return static_cast<float>(bare) / static_cast<float>(image.height);
}

// Bare canvas shows the camera's clear colour; for the probe it is set to a colour no art uses,
// so that a pale wall is never taken for it.
const Rgb kProbeClear{255, 0, 255};
void paintClearColour() {
    if (engine::Camera* cam = engine::Camera::main()) cam->backgroundColor = {1, 0, 1, 1};
}

void expectEdgesDrawn(WindowHost& w, const std::string& screen) {
    SCOPED_TRACE(screen);
    paintClearColour();
    engine::Bitmap image = w.shot(screen);
    ASSERT_GT(image.width, 0);
    engine::Rect canvas = engine::Letterbox::fit(image.width, image.height).canvasRect();
    Rgb clear = kProbeClear;
    int left = static_cast<int>(std::ceil(canvas.x)) + 1;
    int right = static_cast<int>(canvas.x + canvas.w) - 2;
    EXPECT_LT(bareShare(image, left, clear), 0.01f)
        << "the left edge shows the bare background (" << bareShare(image, left, clear) << ")";
    EXPECT_LT(bareShare(image, right, clear), 0.01f)
        << "the right edge shows the bare background (" << bareShare(image, right, clear) << ")";
}

// Every room and screen a player meets, at a phone, a tablet and a landscape window.
TEST(ScreenEdgesWindow, EveryRoomAndScreenIsDrawnToTheCanvasEdges) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (the test script starts Xvfb)";
    const engine::Vec2 sizes[] = {{540, 960}, {768, 1024}, {1280, 720}};
    for (engine::Vec2 size : sizes) {
        std::string tag = std::to_string(static_cast<int>(size.x)) + "x" + std::to_string(static_cast<int>(size.y));
        SCOPED_TRACE(tag);
        WindowHost w(size, /*fullscreen=*/false, "Splash");
        if (!w.sdl()) GTEST_SKIP() << "no SDL window could be opened";
        // A new player: the picker, then the intro at its name panel.
        ASSERT_TRUE(w.host->launch());
        w.runFor(0.5);
        expectEdgesDrawn(w, tag + "-splash");
        ASSERT_NE(AgePick::instance, nullptr);
        AgePick::instance->Skip();
        w.runFor(5);
        ASSERT_TRUE(IntroManager::instance && IntroManager::instance->NamePanel->activeInHierarchy());
        expectEdgesDrawn(w, tag + "-intro");

        // A returning player in the house: every room, the bed close-up and the level map.
        auto& store = w.host->store();
        store.setInt("firstlaunchh", 1);
        store.setInt("firsttimeenter", 1);
        store.setInt("RoomCount", 1);
        store.setInt("isBrushTeeth", 1);
        store.setString("RewardDate", rewards::shortDate(w.host->clock()));  // today's coins are taken
        // Meters well clear of the toilet's automatic visit and the pet's needy moods.
        for (const char* k : {"happyvalue", "kitchenvalue", "wcvalue", "sleepvalue", "beautyvalue"})
            store.setFloat(k, 70);
        store.flush();
        ASSERT_TRUE(w.host->launch("Main"));
        w.runFor(0.5);
        RoomManager* rooms = RoomManager::instance;
        ASSERT_NE(rooms, nullptr);
        struct Room {
            const char* name;
            void (RoomManager::*enter)();
        };
        const Room all[] = {{"living", &RoomManager::GoToLiving}, {"kitchen", &RoomManager::GoToKithen},
                            {"toilet", &RoomManager::GoToWc},     {"bedroom", &RoomManager::GoToBedroom},
                            {"makeup", &RoomManager::GoToCustom}, {"wardrobe", &RoomManager::GoToClothRoom}};
        for (const Room& r : all) {
            (rooms->*r.enter)();
            w.runFor(0.4);
            expectEdgesDrawn(w, tag + "-" + r.name);
        }
        rooms->GoToBedroom();
        w.runFor(0.2);
        ArrangManager::instance->SwitchBedroom(true);
        w.runFor(0.4);
        expectEdgesDrawn(w, tag + "-bed-close-up");
        ArrangManager::instance->SwitchBedroom(false);
        rooms->GoToKithen();
        w.runFor(1.5);
        // The promotion the living room asked for may be up by now.
        if (rooms->PromoPanel && rooms->PromoPanel->activeSelf()) rooms->ClosePromoPanel();
        w.runFor(0.1);
        ASSERT_FALSE(ArrangManager::CheckPanels());
        LevelManager::instance->OpenMap();
        w.runFor(0.6);
        ASSERT_TRUE(w.host->engine()->scenes().IsLoaded("Level")) << "the level map did not open";
        expectEdgesDrawn(w, tag + "-level-map");
    }
}

}  // namespace
