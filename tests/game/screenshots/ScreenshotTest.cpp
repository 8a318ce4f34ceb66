// The camera's photo is the frame the player sees: the window's size, 24-bit RGB, the house
// and its buttons in it and not the flash; the preview shows that very file; a failing gallery
// call ends the capture before the preview, as on the device.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/components/AudioSource.h"
#include "engine/native/NativeSetup.h"
#include "engine/platform/Display.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/screenshots/ScreenshotPreview.h"
#include "game/screenshots/TakeScreenshot.h"
#include "game/voice/SoundManager.h"
#include "tests/support/TestGame.h"

namespace {

// The PNG header's colour type: 2 is RGB, 6 is RGBA.
int pngColourType(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
}

bool near(engine::Color a, engine::Color b, float tol = 0.05f) {
    return std::abs(a.r - b.r) < tol && std::abs(a.g - b.g) < tol && std::abs(a.b - b.b) < tol;
}

struct Shot {
    TestGame game;
    std::filesystem::path file;
    explicit Shot(bool failGallery = false) {
        game.returningPlayer(0);
        EXPECT_TRUE(game.host->launch());
        if (failGallery) engine::installRecordingNative(game.engine()).failOn("createDirectoryAndSaveFile");
        game.frames(30);
        // The button as the player presses it: the camera mode's shutter sound, then the photo.
        engine::GameObject* button = game.engine().FindObject("Main:Overlay/ScreenshotButton");
        EXPECT_NE(button, nullptr);
        if (!button) return;
        button->GetComponent<engine::Button>()->Click();
        if (SoundManager::Instance && SoundManager::Instance->UISource && SoundManager::Instance->UISource->getClip())
            shutter = SoundManager::Instance->UISource->getClip()->name;
        game.frames(3);
        flashSeen = game.engine().FindObject("Main:Flash") != nullptr;
        game.frames(20);
        file = game.host->config().dataDir / game.host->store().getString("filenamee");
    }
    bool flashSeen = false;
    std::string shutter;  // the interface sound the press played
};

}  // namespace

TEST(Screenshot, ThePhotoIsTheFrameOnTheScreenWithoutTheFlash) {
    Shot shot;
    EXPECT_TRUE(shot.flashSeen) << "the flash is drawn at the press";
    EXPECT_EQ(shot.shutter, "ui_07_camera");
    ASSERT_TRUE(std::filesystem::exists(shot.file)) << shot.file;
    EXPECT_EQ(pngColourType(shot.file), 2) << "24-bit RGB";
    engine::Bitmap photo = engine::loadPng(shot.file.string());
    const engine::Vec2 window = shot.game.host->display()->windowSize();
    ASSERT_EQ(photo.width, int(window.x));
    ASSERT_EQ(photo.height, int(window.y));
    // The camera button's face, beside its icon: its own blue, not washed out by the flash.
    engine::Rect button = shot.game.host->display()->canvasToWindow({25, 565, 130, 110});
    engine::Color face = photo.color(int(button.x + 8), int(button.y + button.h / 2));
    EXPECT_TRUE(near(face, engine::Color::rgb8(0x4F, 0xB3, 0xE8, 255))) << face.r << " " << face.g << " " << face.b;

    // The preview shows that file, pixel for pixel.
    engine::GameObject* photoObject = shot.game.engine().FindObject("Main:Overlay/PreviewPicture/Card/Frame/Photo");
    ASSERT_NE(photoObject, nullptr);
    EXPECT_TRUE(photoObject->activeInHierarchy());
    const engine::Bitmap& shown = photoObject->GetComponent<engine::RawImage>()->picture();
    ASSERT_EQ(shown.width, photo.width);
    EXPECT_EQ(shown.pixels, photo.pixels);
}

TEST(Screenshot, AFailingGalleryCallEndsTheCaptureBeforeThePreview) {
    Shot shot(true);
    EXPECT_TRUE(std::filesystem::exists(shot.file)) << "the photo was written before the gallery call";
    EXPECT_FALSE(shot.game.engine().FindObject("Main:Overlay/PreviewPicture")->activeInHierarchy());
    engine::GameObject* notice = shot.game.engine().FindObject("Main:Overlay/PhotoNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->activeInHierarchy()) << "the player is told the photo was not saved";
    shot.game.frames(static_cast<int>(TakeScreenshot::kNoticeSeconds * 60) + 10);
    EXPECT_FALSE(notice->activeInHierarchy()) << "and the notice goes again";
}
