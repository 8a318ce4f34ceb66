#include "game/screenshots/ScreenshotPreview.h"

#include "engine/core/FileNames.h"
#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/RawImage.h"
#include "game/screenshots/ScreenshotKeys.h"
#include "game/services/Ads.h"
#include "game/services/GameSounds.h"

using namespace engine;

void ScreenshotPreview::Show() {
    shownName.clear();
    const std::string name = PlayerPrefs::GetString(keys::kScreenshotFileName);
    Bitmap picture;
    if (!isPlainFileName(name)) {
        if (!name.empty())
            log::warn("ScreenshotPreview: \"", name, "\" is not a screenshot's file name; nothing shown");
    } else {
        picture = loadPng((engine().config().dataDir / name).string());
        if (!picture.empty()) shownName = name;
    }
    if (ImagePreview) ImagePreview->setPicture(std::move(picture));
}

void ScreenshotPreview::Share() {
    gamesounds::click(UiSound::Click);
    Ads::CallNative("ShareMore", {PlayerPrefs::GetString(keys::kScreenshotFileName)});
}

void ScreenshotPreview::Register(ClassBuilder<ScreenshotPreview>& b) {
    b.field("ImagePreview", &ScreenshotPreview::ImagePreview);
    b.field("shownName", &ScreenshotPreview::shownName);
    b.op("Share", &ScreenshotPreview::Share);
}

ZUZU_REGISTER_COMPONENT(ScreenshotPreview)
