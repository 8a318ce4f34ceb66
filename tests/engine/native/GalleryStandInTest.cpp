// The desktop stand-in's picture gallery: the bitmaps the game hands over by handle, the copy
// into the gallery folder (never over a picture that is there, never outside the folder), the
// share that opens the folder, and where the desktop keeps pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/clock/SettableClock.h"
#include "engine/core/FileNames.h"
#include "engine/core/Statics.h"
#include "engine/native/NativeBitmaps.h"
#include "engine/native/NativeSetup.h"
#include "engine/native/PicturesFolder.h"
#include "engine/native/UrlOpener.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"
#include "engine/store/Store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class Gallery : public ::testing::Test {
protected:
    void SetUp() override {
        statics::resetAll();
        dir = fs::temp_directory_path() /
              ("zuzu-gallery-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        store = Store::inMemory();
        engine = std::make_unique<Engine>(EngineConfig{dir, dir, 1}, *store, clock);
        DesktopStandInSettings s;
        s.galleryDir = dir / "Pictures" / "Zuzu";
        standIn = &installDesktopNative(*engine, s);
        bitmaps = engine->services().get<NativeBitmaps>();
    }
    void TearDown() override {
        engine.reset();
        fs::remove_all(dir);
    }
    // A small picture as the game hands it over: PNG bytes decoded into a native bitmap.
    std::string handleOf(uint32_t rgba) {
        const std::vector<uint8_t> png = encodePng(Bitmap(4, 3, rgba), true);
        return bitmaps->decodeByteArray(png, 0, png.size());
    }

    fs::path dir;
    std::unique_ptr<Store> store;
    SettableClock clock;
    std::unique_ptr<Engine> engine;
    DesktopNativeStandIn* standIn = nullptr;
    NativeBitmaps* bitmaps = nullptr;
};

TEST_F(Gallery, SavesThePictureAndNeverOverwritesOne) {
    ASSERT_NE(bitmaps, nullptr) << "the bridge installs the bitmaps with the inbox";
    const std::string red = handleOf(0xFF0000FF), blue = handleOf(0x0000FFFF);
    ASSERT_FALSE(red.empty());
    standIn->call("createDirectoryAndSaveFile", {red, "2026-03-05-141502.png"});
    standIn->call("createDirectoryAndSaveFile", {blue, "2026-03-05-141502.png"});
    const fs::path first = dir / "Pictures/Zuzu/2026-03-05-141502.png", second = dir / "Pictures/Zuzu/2026-03-05-141502-2.png";
    ASSERT_TRUE(fs::exists(first));
    ASSERT_TRUE(fs::exists(second)) << "a second picture of the same name is kept beside the first";
    EXPECT_EQ(loadPng(first.string()).pixel(1, 1), 0xFF0000FFu);
    EXPECT_EQ(loadPng(second.string()).pixel(1, 1), 0x0000FFFFu);
}

TEST_F(Gallery, RefusesNamesOutsideTheFolderAndUnknownBitmaps) {
    const std::string h = handleOf(0x00FF00FF);
    for (const char* bad : {"../escape.png", "/tmp/abs.png", "a/b.png", "..", "", "x\n.png"}) {
        SCOPED_TRACE(bad);
        standIn->call("createDirectoryAndSaveFile", {h, bad});
    }
    EXPECT_FALSE(fs::exists(dir / "Pictures/escape.png"));
    EXPECT_FALSE(fs::exists(dir / "Pictures/Zuzu/a"));
    standIn->call("createDirectoryAndSaveFile", {"bitmap:999", "ok.png"});
    standIn->call("createDirectoryAndSaveFile", {});
    EXPECT_FALSE(fs::exists(dir / "Pictures/Zuzu/ok.png")) << "no bitmap, no file";
    EXPECT_EQ(standIn->count("createDirectoryAndSaveFile"), 8) << "every call is still recorded";
}

TEST_F(Gallery, ShareOpensTheGalleryFolderOnlyWhenLinksMayOpen) {
    std::vector<fs::path> opened;
    standIn->folderOpener = [&](const fs::path& p) {
        opened.push_back(p);
        return true;
    };
    standIn->call("ShareMore", {"2026-03-05-141502.png"});
    EXPECT_EQ(opened, (std::vector<fs::path>{dir / "Pictures" / "Zuzu"}));
    EXPECT_TRUE(fs::is_directory(dir / "Pictures/Zuzu")) << "made so that there is a folder to open";
}

TEST_F(Gallery, BitmapsDecodeOnlyImagesInRangeAndAreReleased) {
    Bitmap b(2, 2, 0x11223344);
    const std::vector<uint8_t> png = encodePng(b, false);
    EXPECT_TRUE(bitmaps->decodeByteArray(png, 1, png.size()).empty()) << "past the end";
    EXPECT_TRUE(bitmaps->decodeByteArray(png, 0, png.size() / 2).empty()) << "half a PNG";
    EXPECT_TRUE(bitmaps->decodeByteArray({'n', 'o', 'p', 'e'}, 0, 4).empty());
    const std::string h = bitmaps->decodeByteArray(png, 0, png.size());
    ASSERT_NE(bitmaps->find(h), nullptr);
    EXPECT_EQ(bitmaps->find(h)->pixel(0, 0), 0x11223344u) << "the alpha of a picture that has one is kept";
    bitmaps->release(h);
    EXPECT_EQ(bitmaps->find(h), nullptr);
    EXPECT_EQ(bitmaps->held(), 0u);
}

TEST(FileNames, PlainNamesAndDistinctPaths) {
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {{"2026-03-05-141502.png", true}, {"a b.png", true}, {"..", false}, {".", false}, {"", false},
                 {"../x", false},                 {"x/y", false},    {"x\\y", false}, {"x\ty", false}};
    for (const Case& c : cases) EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;

    const fs::path d = fs::temp_directory_path() / "zuzu-distinct";
    fs::remove_all(d);
    fs::create_directories(d);
    EXPECT_EQ(distinctPath(d, "p.png"), d / "p.png");
    for (const char* taken : {"p.png", "p-2.png"}) std::ofstream(d / taken) << "x";
    EXPECT_EQ(distinctPath(d, "p.png"), d / "p-3.png");
    EXPECT_EQ(distinctPath(d, "q.png"), d / "q.png");
    fs::remove_all(d);
}

TEST(PicturesFolder, XdgThenHome) {
    const char* oldXdg = std::getenv("XDG_PICTURES_DIR");
    const char* oldHome = std::getenv("HOME");
    const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "";
    setenv("HOME", "/home/player", 1);
    setenv("XDG_PICTURES_DIR", "/home/player/Bilder", 1);
    EXPECT_EQ(userPicturesDir(), fs::path("/home/player/Bilder"));
    setenv("XDG_PICTURES_DIR", "relative/pics", 1);
    EXPECT_EQ(userPicturesDir(), fs::path("/home/player/Pictures")) << "a relative value is no desktop folder";
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(userPicturesDir(), fs::path("/home/player/Pictures"));
    unsetenv("HOME");
    EXPECT_TRUE(userPicturesDir().empty());
    if (oldXdg) setenv("XDG_PICTURES_DIR", keepXdg.c_str(), 1);
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
}

TEST(UrlOpener, FileLinksKeepOddFolderNamesInThePath) {
    EXPECT_EQ(fileUrl("/home/pat/Pictures/Zuzu"), "file:///home/pat/Pictures/Zuzu");
    EXPECT_EQ(fileUrl("/home/p a/#1?/ü"), "file:///home/p%20a/%231%3F/%C3%BC");
    EXPECT_FALSE(openFolder("/definitely/not/here")) << "only a folder that is there";
}

}  // namespace
