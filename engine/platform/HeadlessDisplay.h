#pragma once
// No window: frames advance by a fixed 1/60 s and input comes from the automation runner.
// Screenshots are drawn by the software renderer at the configured window size.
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
    double frameSeconds() override { return 1.0 / 60.0; }
    bool isHeadless() const override { return true; }

private:
    Vec2 size_;
};

}  // namespace engine
