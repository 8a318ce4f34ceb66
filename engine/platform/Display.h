#pragma once
// Where frames go: a real window (SDL) or nowhere (headless, with a software renderer for
// screenshots). The host asks it to pump events into the engine and to draw each frame.
#include <filesystem>
#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Engine;

class Display {
public:
    virtual ~Display() = default;
    // Turns pending window events into engine input, focus and quit. Returns false once the
    // window was closed.
    virtual bool pumpEvents(Engine& engine) = 0;
    // Draws the engine's current scenes.
    virtual void present(Engine& engine) = 0;
    // Renders the current frame to a PNG file.
    virtual bool screenshot(Engine& engine, const std::filesystem::path& file) = 0;
    // Window pixels <-> canvas pixels (the letterbox).
    virtual Vec2 windowToCanvas(Vec2 p) const = 0;
    virtual Rect canvasToWindow(Rect r) const = 0;
    virtual Vec2 windowSize() const = 0;
    virtual void minimize() {}
    // Seconds since the last call, from the display's own clock (vsync); headless: fixed.
    virtual double frameSeconds() = 0;
    virtual bool isHeadless() const = 0;

    // The frame-rate cap: at most this many frames a second; 0 paces to the display's own rate.
    // The game's time follows the clock, not the count of frames, so a cap changes only how
    // smooth it looks and how much power it takes.
    virtual void setMaxFps(int fps) = 0;
    virtual int maxFps() const = 0;
    // The display's refresh rate in Hz (60 where it cannot be told).
    virtual int refreshRate() const { return 60; }
    // Full screen and back (the player's F11).
    virtual void setFullscreen(bool on) { (void)on; }
    virtual bool fullscreen() const { return false; }
    // Waits a little for events instead of drawing (the game is paused in the background).
    virtual void idle() {}
};

}  // namespace engine
