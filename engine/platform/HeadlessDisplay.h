#pragma once
// No window: frames advance by a fixed 1/60 s and input comes from the automation runner.
// Screenshots use the draw hook installed by the rendering layer, if any.
#include <functional>

#include "engine/platform/Display.h"

namespace engine {

class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(Vec2 windowSize = {1080, 1920}) : size_(windowSize) {}
    bool pumpEvents(Engine&) override { return true; }
    void present(Engine&) override {}
    bool screenshot(Engine& engine, const std::filesystem::path& file) override;
    Vec2 windowToCanvas(Vec2 p) const override;
    Rect canvasToWindow(Rect r) const override;
    Vec2 windowSize() const override { return size_; }
    double frameSeconds() override { return 1.0 / 60.0; }
    bool isHeadless() const override { return true; }

    // Set by the rendering layer: renders the engine at a window size into a PNG file.
    static inline std::function<bool(Engine&, Vec2 windowSize, const std::filesystem::path&)> renderToPng;

private:
    Vec2 size_;
};

// The letterbox that shows the portrait canvas centred and whole in a window of any shape.
struct Letterbox {
    float scale = 1, offsetX = 0, offsetY = 0;
    static Letterbox fit(Vec2 window, Vec2 canvas = {1080, 1920});
    Vec2 toCanvas(Vec2 w) const { return {(w.x - offsetX) / scale, (w.y - offsetY) / scale}; }
    Rect toWindow(Rect r) const { return {r.x * scale + offsetX, r.y * scale + offsetY, r.w * scale, r.h * scale}; }
};

}  // namespace engine
