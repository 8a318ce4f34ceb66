#pragma once
// No window: frames advance by a fixed 1/60 s (1/N under a frame-rate cap of N) and input comes from the automation
// runner. Screenshots are drawn by the software renderer at the configured window size.
#include "engine/platform/Display.h"

namespace engine {

class HeadlessDisplay : public Display {
public:
    explicit HeadlessDisplay(Vec2 windowSize = {1080, 1920}) : size_(windowSize) {}
    bool pumpEvents(Engine&) override { return true; }
    // Draws nothing, unless a capture of the frame was asked for (ScreenCapture).
    void present(Engine& engine) override;
    bool screenshot(Engine& engine, const std::filesystem::path& file) override;
    Vec2 windowToCanvas(Vec2 p) const override;
    Rect canvasToWindow(Rect r) const override;
    Vec2 windowSize() const override { return size_; }
    double frameSeconds() override { return 1.0 / (maxFps_ > 0 ? maxFps_ : 60); }
    bool isHeadless() const override { return true; }
    void setMaxFps(int fps) override { maxFps_ = fps; }
    int maxFps() const override { return maxFps_; }
    // Headless "full screen" only remembers the wish, so scripts see the shortcut work.
    void setFullscreen(bool on) override { fullscreen_ = on; }
    bool fullscreen() const override { return fullscreen_; }

private:
    Vec2 size_;
    int maxFps_ = 0;
    bool fullscreen_ = false;
};

}  // namespace engine
