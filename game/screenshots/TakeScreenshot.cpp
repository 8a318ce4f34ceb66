#include "game/screenshots/TakeScreenshot.h"

#include <cstdio>
#include <fstream>

#include "engine/clock/Ticks.h"
#include "engine/clock/WallClock.h"
#include "engine/core/FileNames.h"
#include "engine/core/Log.h"
#include "engine/native/NativeBitmaps.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/NativeTransport.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Services.h"
#include "game/home/ArrangManager.h"
#include "game/screenshots/ScreenshotKeys.h"
#include "game/screenshots/ScreenshotPreview.h"
#include "game/services/Ads.h"

using namespace engine;

namespace {

// A bitmap handed to the native part is released after the call, also when the call fails.
struct HeldBitmap {
    std::string handle;
    ~HeldBitmap() {
        if (handle.empty() || !Engine::hasCurrent()) return;
        if (auto* bitmaps = Engine::current().services().get<NativeBitmaps>()) bitmaps->release(handle);
    }
};

bool writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

std::string TakeScreenshot::FileNameAt(int64_t localTicks) {
    Ticks::Civil c = Ticks::toCivil(localTicks);
    char name[32];
    std::snprintf(name, sizeof name, "%04d-%02d-%02d-%02d%02d%02d.png", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return name;
}

std::string TakeScreenshot::Texture2DToAndroidBitmap(const Bitmap& image) {
    auto* bitmaps = Engine::hasCurrent() ? Engine::current().services().get<NativeBitmaps>() : nullptr;
    if (!bitmaps) return {};
    const std::vector<uint8_t> png = encodePng(image, true);
    return bitmaps->decodeByteArray(png, 0, png.size());
}

void TakeScreenshot::TakeAShot() { ShareScreenshot(); }

void TakeScreenshot::ShareScreenshot() { StartSequence(capture()); }

Sequence TakeScreenshot::capture() {
    // 1. The flash, at the origin with no rotation, for 0.2 s. Each capture takes away its own
    // flash: a quick second press has made the newer one `instantiateobject`.
    GameObject* flash = blink ? engine().Instantiate(blink) : nullptr;
    if (flash) {
        flash->transform.position = {0, 0, 0};
        flash->transform.rotation = {0, 0, 0};
    }
    instantiateobject = flash;
    co_await WaitForSeconds(0.2);

    // 2. The flash goes, then the next frame drawn is read back. It is hidden as well as
    // destroyed: a destroy takes effect after this frame's drawing, and the photo must not
    // hold the flash.
    if (flash) {
        flash->SetActive(false);
        engine().Destroy(flash);
        if (instantiateobject == flash) instantiateobject = nullptr;
    }
    auto* capture = engine().services().get<ScreenCapture>();
    if (!capture) {
        log::error("TakeScreenshot: this run has no screen capture; no picture taken");
        co_return;
    }
    const std::shared_ptr<ScreenCapture::Shot> shot = capture->request();
    co_await WaitUntil([s = shot.get()] { return s->done; });

    // 3. The whole screen as 24-bit RGB, encoded as PNG.
    if (shot->image.empty()) {
        log::error("TakeScreenshot: the display drew no frame to read back; no picture taken");
        co_return;
    }
    const std::vector<uint8_t> png = encodePng(shot->image, true);

    // 4. Named by the local time, written into the data folder, stored once it is there.
    const std::filesystem::path folder = engine().config().dataDir;
    const std::string name = distinctPath(folder, FileNameAt(engine().clock().localNowTicks())).filename().string();
    if (png.empty() || !writeBytes(folder / name, png)) {
        log::warn("TakeScreenshot: the picture could not be written to ", (folder / name).string(), "; no preview");
        endWithNotice();
        co_return;
    }
    PlayerPrefs::SetString(keys::kScreenshotFileName, name);
    PlayerPrefs::Save();

    // 5. The gallery, where there is a native part.
    if (engine().services().get<NativeTransport>()) {
        bool taken = true;
        try {
            HeldBitmap bitmap{Texture2DToAndroidBitmap(shot->image)};
            Ads::CallNative("createDirectoryAndSaveFile", {bitmap.handle, name});
        } catch (const std::exception& e) {
            log::warn("TakeScreenshot: the gallery did not take the picture (", e.what(), "); no preview");
            taken = false;
        }
        if (!taken) {
            endWithNotice();
            co_return;
        }
    }

    // 6. The preview, and the camera mode ends.
    if (ArrangManager* arrang = ArrangManager::instance) {
        // A preview already up (a second photo of a quick double press) does not become
        // visible again, so it is told to show the new one.
        const bool up = arrang->PreviewPicture && arrang->PreviewPicture->activeInHierarchy();
        arrang->ScreenshotPaneLOC(true);
        if (up)
            if (auto* preview = FirstInstance<ScreenshotPreview>(engine())) preview->Show();
        arrang->TurnOnOffCamera(false);
    }
}

void TakeScreenshot::endWithNotice() {
    if (ArrangManager* arrang = ArrangManager::instance) arrang->TurnOnOffCamera(false);
    if (!failNotice) return;
    failNotice->SetActive(true);
    CancelInvoke("HideNotice");
    Invoke("HideNotice", kNoticeSeconds);
}

void TakeScreenshot::HideNotice() {
    if (failNotice) failNotice->SetActive(false);
}

void TakeScreenshot::Register(ClassBuilder<TakeScreenshot>& b) {
    b.field("blink", &TakeScreenshot::blink);
    b.field("instantiateobject", &TakeScreenshot::instantiateobject);
    b.field("failNotice", &TakeScreenshot::failNotice);
    b.op("HideNotice", &TakeScreenshot::HideNotice);
    b.op("TakeAShot", &TakeScreenshot::TakeAShot);
    b.op("ShareScreenshot", &TakeScreenshot::ShareScreenshot);
}

ZUZU_REGISTER_COMPONENT(TakeScreenshot)
