// The remembered window place: read back as written, a damaged file is no place at all, and a
// place counts as on a display only where the strip the player drags it by is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/platform/WindowPlace.h"

using engine::WindowPlace;

namespace {
struct Folder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zuzu-place-" + std::to_string(std::random_device{}()));
    Folder() { std::filesystem::create_directories(dir); }
    ~Folder() { std::filesystem::remove_all(dir); }
};
}  // namespace

TEST(WindowPlace, ReadsBackWhatWasWrittenAndLeavesNoTemporaryFile) {
    Folder f;
    WindowPlace p{-300, 40, 720, 1280, true};
    ASSERT_TRUE(p.save(f.dir / "window.txt"));
    auto back = WindowPlace::load(f.dir / "window.txt");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, p);
    EXPECT_FALSE(std::filesystem::exists(f.dir / "window.txt.new"));
}

TEST(WindowPlace, ADamagedFileIsNoPlace) {
    const char* files[] = {
        "",                                             // empty (a crash before the first write)
        "x 10\ny 10\nwidth 500\n",                      // cut short
        "x 10\ny 10\nwidth 20\nheight 500\n",           // too small to play in
        "x 10\ny 10\nwidth 500\nheight 99999999999\n",  // out of range
        "x ten\ny 10\nwidth 500\nheight 500\n",         // not a number
    };
    for (const char* text : files) {
        Folder f;
        std::ofstream(f.dir / "window.txt") << text;
        EXPECT_FALSE(WindowPlace::load(f.dir / "window.txt")) << text;
    }
    Folder none;
    EXPECT_FALSE(WindowPlace::load(none.dir / "window.txt"));
}

TEST(WindowPlace, IsVisibleOnlyWhereItsTitleStripIsOnADisplay) {
    // Two displays side by side: 1920x1080 and, to its right, 1280x1024.
    const int displays[] = {0, 0, 1920, 1080, 1920, 0, 1280, 1024};
    struct Case {
        WindowPlace p;
        int displayCount;
        bool visible;
    };
    const Case cases[] = {
        {{100, 100, 540, 960}, 2, true},    // on the first
        {{2500, 50, 540, 960}, 2, true},    // on the second
        {{2500, 50, 540, 960}, 1, false},   // the second unplugged
        {{1800, 10, 540, 960}, 1, true},    // 120 pixels of the strip still on the first
        {{1850, 10, 540, 960}, 1, false},   // 70: too little to grab
        {{100, -30, 540, 960}, 1, false},   // the strip above the top edge
        {{100, 1070, 540, 960}, 1, false},  // below the bottom
        {{-9000, -9000, 540, 960}, 2, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::placeIsVisible(c.p, displays, c.displayCount), c.visible)
            << c.p.x << "," << c.p.y << " on " << c.displayCount << " display(s)";
}
