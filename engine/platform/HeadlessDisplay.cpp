#include "engine/platform/HeadlessDisplay.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Letterbox Letterbox::fit(Vec2 window, Vec2 canvas) {
    Letterbox l;
    l.scale = std::min(window.x / canvas.x, window.y / canvas.y);
    if (l.scale <= 0) l.scale = 1;
    l.offsetX = (window.x - canvas.x * l.scale) / 2;
    l.offsetY = (window.y - canvas.y * l.scale) / 2;
    return l;
}

Vec2 HeadlessDisplay::windowToCanvas(Vec2 p) const { return Letterbox::fit(size_).toCanvas(p); }
Rect HeadlessDisplay::canvasToWindow(Rect r) const { return Letterbox::fit(size_).toWindow(r); }

bool HeadlessDisplay::screenshot(Engine& engine, const std::filesystem::path& file) {
    if (!renderToPng) {
        log::error("screenshot: no renderer is available in this build");
        return false;
    }
    return renderToPng(engine, size_, file);
}

}  // namespace engine
