// The desktop stand-in's picture gallery: the bitmaps the game hands over by handle, the copy
// into the gallery folder (never over a picture that is there, never outside the folder), the
// share that opens the folder, and where the desktop keeps pictures.
#include <gtest/gtest.h>

#include <stdexcept>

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
        // The test's name is part of the path, so the tests of this fixture do not share a folder.
        // It is emptied first, as a run that was cut short never reached TearDown.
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
        // The colour is read as 0xRRGGBBAA: 0xFF0000FF is opaque red. One colour fills the whole 4
        // x 3 picture, so whichever pixel a test reads tells two pictures apart.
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
    const fs::path first = dir / "Pictures/Zuzu/2026-03-05-141502.png",
                   second = dir / "Pictures/Zuzu/2026-03-05-141502-2.png";
    ASSERT_TRUE(fs::exists(first));
    ASSERT_TRUE(fs::exists(second)) << "a second picture of the same name is kept beside the first";
    EXPECT_EQ(loadPng(first.string()).pixel(1, 1), 0xFF0000FFu);
    EXPECT_EQ(loadPng(second.string()).pixel(1, 1), 0x0000FFFFu);
}

TEST_F(Gallery, RefusesNamesOutsideTheFolderAndUnknownBitmaps) {
    const std::string h = handleOf(0x00FF00FF);
    // Each refusal throws, as the phone's call does when it cannot save: the capture ends there.
    for (const char* bad : {"../escape.png", "/tmp/abs.png", "a/b.png", "..", "", "x\n.png"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(standIn->call("createDirectoryAndSaveFile", {h, bad}), std::runtime_error);
    }
    EXPECT_FALSE(fs::exists(dir / "Pictures/escape.png"));
    EXPECT_FALSE(fs::exists(dir / "Pictures/Zuzu/a"));
    EXPECT_THROW(standIn->call("createDirectoryAndSaveFile", {"bitmap:999", "ok.png"}), std::runtime_error);
    EXPECT_THROW(standIn->call("createDirectoryAndSaveFile", {}), std::runtime_error);
    EXPECT_FALSE(fs::exists(dir / "Pictures/Zuzu/ok.png")) << "no bitmap, no file";
    EXPECT_EQ(standIn->count("createDirectoryAndSaveFile"), 8) << "every call is still recorded";
}

TEST_F(Gallery, ShareOpensTheGalleryFolderOnlyWhenItHoldsThePicture) {
    std::vector<fs::path> opened;
    standIn->folderOpener = [&](const fs::path& p) {
        opened.push_back(p);
        return true;
    };
    standIn->call("ShareMore", {"2026-03-05-141502.png"});
    EXPECT_TRUE(opened.empty()) << "no such picture in the gallery: nothing to share from there";
    standIn->call("createDirectoryAndSaveFile", {handleOf(0xFF0000FF), "2026-03-05-141502.png"});
    standIn->call("ShareMore", {"2026-03-05-141502.png"});
    EXPECT_EQ(opened, (std::vector<fs::path>{dir / "Pictures" / "Zuzu"}));
    fs::remove(dir / "Pictures/Zuzu/2026-03-05-141502.png");
    standIn->call("ShareMore", {"2026-03-05-141502.png"});
    EXPECT_EQ(opened.size(), 1u) << "the picture has gone from the folder";
}

TEST_F(Gallery, APictureThatCannotBeWrittenThrowsAndLeavesNoPart) {
    // The gallery folder is a file: nothing can be made in it.
    fs::create_directories(dir / "Pictures");
    std::ofstream(dir / "Pictures/Zuzu") << "not a folder";
    EXPECT_THROW(standIn->call("createDirectoryAndSaveFile", {handleOf(0xFF0000FF), "a.png"}), std::runtime_error);
    EXPECT_FALSE(fs::is_directory(dir / "Pictures/Zuzu"));
}

// decodeByteArray takes the bytes, an offset and a length, and answers a bad request with an empty
// handle instead of throwing.
TEST_F(Gallery, BitmapsDecodeOnlyImagesInRangeAndAreReleased) {
    Bitmap b(2, 2, 0x11223344);
    const std::vector<uint8_t> png = encodePng(b, false);
    // Offset 1 plus the full length ends one byte beyond the data.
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
    } cases[] = {{"2026-03-05-141502.png", true},
                 {"a b.png", true},
                 {"..", false},
                 {".", false},
                 {"", false},
                 {"../x", false},
                 {"x/y", false},
                 {"x\\y", false},
                 {"x\ty", false}};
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

// Walks down the order of sources: the variable, then the desktop's user-dirs.dirs, then Pictures
// under HOME, and an empty path when there is no home either. The environment is shared by the
// whole process, hence the saved values.
TEST(PicturesFolder, XdgThenHome) {
    const char* oldXdg = std::getenv("XDG_PICTURES_DIR");
    const char* oldHome = std::getenv("HOME");
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // Copies, because setenv and unsetenv may invalidate the pointers getenv returned. After this
    // the pointers only tell whether a variable was set.
    const std::string keepXdg = oldXdg ? oldXdg : "", keepHome = oldHome ? oldHome : "",
                      keepConfig = oldConfig ? oldConfig : "";
    // A folder that does not exist, so the user-dirs.dirs of the machine running the test cannot
    // answer before HOME does.
    setenv("XDG_CONFIG_HOME", "/nonexistent-zuzu-config", 1);
    setenv("HOME", "/home/player", 1);
    setenv("XDG_PICTURES_DIR", "/home/player/Bilder", 1);
    EXPECT_EQ(userPicturesDir(), fs::path("/home/player/Bilder"));
    setenv("XDG_PICTURES_DIR", "relative/pics", 1);
    EXPECT_EQ(userPicturesDir(), fs::path("/home/player/Pictures")) << "a relative value is no desktop folder";
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(userPicturesDir(), fs::path("/home/player/Pictures"));
    unsetenv("HOME");
    EXPECT_TRUE(userPicturesDir().empty());
    // The desktop's own list of folders, between the variable and ~/Pictures.
    setenv("HOME", "/home/player", 1);
    const fs::path config = fs::temp_directory_path() / "zuzu-user-dirs";
    fs::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "# written by the desktop\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EQ(userPicturesDir(), fs::path("/home/player/Bilder"));
    setenv("XDG_PICTURES_DIR", "/media/shots", 1);
    EXPECT_EQ(userPicturesDir(), fs::path("/media/shots")) << "the variable comes first";
    // Cleared here because the restoring below writes this variable only if it was set before.
    unsetenv("XDG_PICTURES_DIR");
    fs::remove_all(config);
    if (oldConfig) setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    if (oldXdg) setenv("XDG_PICTURES_DIR", keepXdg.c_str(), 1);
    if (oldHome) setenv("HOME", keepHome.c_str(), 1);
}

// The forms the file may hold: "$HOME/..." or an absolute path, quoted, escapes undone, the
// last line winning; anything else (another variable, no quotes, a relative path) is ignored.
TEST(PicturesFolder, ReadsTheDesktopsUserDirsFile) {
    const fs::path home = "/home/pat";
    struct Case {
        const char* text;
        std::optional<fs::path> dir;
    };
    // $HOMEWORK checks that $HOME is matched as a whole name and not as a prefix. $HOME/ alone
    // gives the home folder with a trailing slash, which is what home / "" builds.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", home / "Bilder"},
        {"  XDG_PICTURES_DIR=\"/srv/photos\"", fs::path("/srv/photos")},
        {"XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\"\"", home / "My \"Pics\""},
        {"XDG_PICTURES_DIR=\"$HOME/Old\"\nXDG_PICTURES_DIR=\"$HOME/New\"", home / "New"},
        {"XDG_PICTURES_DIR=\"$HOME/\"", home / ""},
        {"# XDG_PICTURES_DIR=\"$HOME/Commented\"", std::nullopt},
        {"XDG_PICTURES_DIR=$HOME/Unquoted", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOMEWORK/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$XDG_DATA/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"relative/x\"", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/never closed", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(picturesDirIn(c.text, home), c.dir) << c.text;
    // With no home the $HOME form must give nothing; joined to an empty path it would become the
    // relative folder Bilder.
    EXPECT_EQ(picturesDirIn("XDG_PICTURES_DIR=\"$HOME/Bilder\"", fs::path()), std::nullopt) << "no home to put it in";
}

// Slashes stay, other odd characters become percent codes byte by byte: a space is %20, and ü is
// two UTF-8 bytes, so %C3%BC. An unescaped # or ? would end the path and start a fragment or a
// query.
TEST(UrlOpener, FileLinksKeepOddFolderNamesInThePath) {
    EXPECT_EQ(fileUrl("/home/pat/Pictures/Zuzu"), "file:///home/pat/Pictures/Zuzu");
    EXPECT_EQ(fileUrl("/home/p a/#1?/ü"), "file:///home/p%20a/%231%3F/%C3%BC");
    EXPECT_FALSE(openFolder("/definitely/not/here")) << "only a folder that is there";
}

}  // namespace
