#pragma once
// The real window: SDL2 video, a hardware renderer when there is one (software otherwise),
// the portrait canvas letterboxed in a resizable window, and SDL events turned into engine
// input (mouse and touch as touches, Escape and the Android back key as the back key, typed
// text), focus and quit.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/Display.h"
#include "engine/platform/WindowPlace.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderer;

class SdlDisplay : public Display {
public:
    // Null (and a log line) when no window can be opened.
    // With `placeFile`, the window opens where that file says the player left it (when that is
    // on a display now), and every later move, resize and full-screen switch is written there.
    static std::unique_ptr<SdlDisplay> open(const std::string& title, Vec2 size, bool fullscreen,
                                            const std::filesystem::path& placeFile = {});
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
    void setMaxFps(int fps) override;
    int maxFps() const override { return maxFps_; }
    int refreshRate() const override;
    void setFullscreen(bool on) override;
    bool fullscreen() const override;
    void idle() override;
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
    bool softwareVsync_ = false;  // SDL's software renderer, paced here to the display's rate
    int maxFps_ = 0;
    // The window's place as last written, and when a change is due to be written (a drag
    // sends many moves: the last one, half a second on, is written once).
    std::filesystem::path placeFile_;
    WindowPlace written_;
    uint64_t placeDue_ = 0;
    void notePlaceChanged();
    void writePlace(bool now);
};

}  // namespace engine
