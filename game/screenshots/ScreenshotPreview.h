#pragma once
// The preview panel of the last screenshot: whenever it becomes visible it reads the file
// named by "filenamee" back from the data folder and shows it in `ImagePreview` at its full
// size (kept in proportion inside the image's box); its share button hands the file name to
// the native part ("ShareMore").
//
// The stored name comes from the save, which a player or a tool may edit: only a bare file
// name is read, so the preview never shows a file from outside the data folder. A missing or
// unreadable file shows an empty picture and is logged.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class RawImage;
}

class ScreenshotPreview : public engine::Component {
public:
    engine::RawImage* ImagePreview = nullptr;  // the image element of the preview
    std::string shownName;                     // the file the preview shows; empty: none

    void OnEnable() override { Show(); }
    // Reads the stored file and shows it (what becoming visible does; a photo taken while the
    // preview is already up asks again).
    void Show();
    // The share button.
    void Share();
    static void Register(engine::ClassBuilder<ScreenshotPreview>& b);
};
