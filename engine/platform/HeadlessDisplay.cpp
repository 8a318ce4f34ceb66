#include "engine/platform/HeadlessDisplay.h"

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Letterbox.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"
#include "engine/ui/FrameRenderer.h"

namespace engine {

namespace {
Letterbox fitOf(Vec2 size) { return Letterbox::fit(static_cast<int>(size.x), static_cast<int>(size.y)); }
}  // namespace

Vec2 HeadlessDisplay::windowToCanvas(Vec2 p) const { return fitOf(size_).toCanvas(p); }

Rect HeadlessDisplay::canvasToWindow(Rect r) const {
    Letterbox l = fitOf(size_);
    Vec2 o = l.toOutput({r.x, r.y});
    // Only the corner goes through toOutput; width and height are lengths, so they take the scale
    // without the bars' offset.
    return {o.x, o.y, r.w * l.scale, r.h * l.scale};
}

void HeadlessDisplay::present(Engine& engine) {
    auto* capture = engine.services().get<ScreenCapture>();
    auto* frames = engine.services().get<FrameRenderer>();
    if (!capture || !capture->wanted()) return;
    capture->deliver(frames ? frames->snapshot(engine, static_cast<int>(size_.x), static_cast<int>(size_.y))
                            : Bitmap());
}

bool HeadlessDisplay::screenshot(Engine& engine, const std::filesystem::path& file) {
    auto* frames = engine.services().get<FrameRenderer>();
    if (!frames) {
        log::error("screenshot: no renderer is installed");
        return false;
    }
    Bitmap image = frames->snapshot(engine, static_cast<int>(size_.x), static_cast<int>(size_.y));
    return savePng(image, file.string());
}

}  // namespace engine
