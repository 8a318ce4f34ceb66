#pragma once
// The real window: SDL2 video, a hardware renderer when there is one (software otherwise),
// the portrait canvas letterboxed in a resizable window, and SDL events turned into engine
// input (mouse and touch as touches, Escape and the Android back key as the back key, typed
// text), focus and quit.
#include <memory>
#include <string>

#include "engine/platform/Display.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderer;

class SdlDisplay : public Display {
public:
    // Null (and a log line) when no window can be opened.
    static std::unique_ptr<SdlDisplay> open(const std::string& title, Vec2 size, bool fullscreen);
    ~SdlDisplay() override;

    bool pumpEvents(Engine& engine) override;
    void present(Engine& engine) override;
    bool screenshot(Engine& engine, const std::filesystem::path& file) override;
    Vec2 windowToCanvas(Vec2 p) const override;
    Rect canvasToWindow(Rect r) const override;
    Vec2 windowSize() const override;
    void minimize() override;
    double frameSeconds() override;
    bool isHeadless() const override { return false; }
    // Resizes the window (tests of landscape letterboxing).
    void resize(int width, int height);

private:
    SdlDisplay() = default;
    void syncOutputSize();
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    uint64_t lastCounter_ = 0;
    bool textInput_ = false;
    bool presentedOnce_ = false;
    // Frames paced here (SDL's software renderer, whose simulated vsync waits whole
    // milliseconds: 16 ms frames would run the game 4 % fast): counter ticks per frame, and
    // when the next frame is due.
    uint64_t period_ = 0, nextPresent_ = 0;
    void pace();
};

}  // namespace engine
