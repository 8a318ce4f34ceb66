#pragma once
// Owns one run of the game: the store, the wall clock, the engine with its services and the
// display, and knows how to start, background, quit, die and start again from what is on disk.
// The app and the automation runner both drive the game through it; it knows nothing of the
// game beyond the name of the first scene and the installers the app hands it.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Engine.h"

namespace engine {

class Store;
class WallClock;
class SettableClock;
class Display;
class KeyboardFocus;

struct HostConfig {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    std::string firstScene;  // what `start` and a normal launch load
    bool headless = true;
    bool settableClock = false;  // scripts set the clock; the player gets the system clock
    Vec2 windowSize{540, 960};
    bool windowSizeGiven = false;  // --window: that size, not the one the player left
    bool fullscreen = false;
    // The frame-rate cap from the command line (0: none given; the game's setting decides).
    int maxFps = 0;
    // The window's place is remembered in this file of the data folder (interactive runs).
    bool rememberWindow = false;
    // A window that loses focus stops its frames until it has it back, as a phone game is
    // stopped in the background. The app asks for it for a player; tests and benchmarks that
    // drive a window on a shared display leave it off.
    bool pauseWithoutFocus = false;
    // Extra settings for services (e.g. "audio-out" -> a WAV path), read by installers.
    std::vector<std::pair<std::string, std::string>> settings;
    std::optional<std::string> setting(std::string_view key) const;
};

class GameHost {
public:
    using Installer = std::function<void(GameHost&, Engine&)>;

    explicit GameHost(HostConfig config);
    ~GameHost();

    // Services the engine needs from modules above it (audio, native bridge, renderers...).
    // Each runs at every boot, in order.
    void addInstaller(Installer installer) { installers_.push_back(std::move(installer)); }
    // Runs after each frame's update with the frame's input still readable (the desktop's
    // shortcuts), before the frame is drawn.
    void addFrameHook(Installer hook) { frameHooks_.push_back(std::move(hook)); }
    // Told when the game stops for want of focus and when it goes on (the sound holds still).
    void addPauseHook(std::function<void(bool)> hook) { pauseHooks_.push_back(std::move(hook)); }
    // Runs after every quit, once the game has shut down: its last flushes are on disk and
    // store() reads them back. For what the desktop does with what the game left behind.
    void addQuitHook(std::function<void(GameHost&)> hook) { quitHooks_.push_back(std::move(hook)); }

    // A new process state: resets every static, opens the store from disk, builds the engine.
    void boot();
    bool booted() const { return engine_ != nullptr; }
    // Loads the first scene (or `scene`) and runs no frame.
    bool launch(const std::optional<std::string>& scene = std::nullopt);
    // One frame; the display's clock decides its length (headless: 1/60 s). Advances the wall
    // clock when it is settable.
    void frame();
    // Focus lost, the wall clock moves on, focus regained; no frames run in between.
    void background(double seconds);
    // The player quits: quit callbacks, then a normal teardown.
    void quit();
    // The process dies: no callbacks, unflushed writes are lost.
    void kill();
    // The interactive loop (a window): runs until the window closes or the game quits.
    int runInteractive();

    const HostConfig& config() const { return config_; }
    Engine* engine() { return engine_.get(); }
    Store& store();  // the live store, or the one on disk when no engine runs
    WallClock& clock() { return *clock_; }
    SettableClock* settableClock() { return settable_; }
    Display* display() { return display_.get(); }
    KeyboardFocus* keyboardFocus() { return focus_.get(); }
    // Full screen and back: the window's own, remembered with its place.
    void toggleFullscreen();
    // The frame-rate cap now (0: the display's rate); the command line's wins over the game's.
    void setMaxFps(int fps);
    // Whether the last frame() ran the game or only waited (paused without focus).
    bool paused() const { return paused_; }

private:
    void teardown(bool runCallbacks);
    HostConfig config_;
    std::vector<Installer> installers_;
    std::vector<std::function<void(GameHost&)>> quitHooks_;
    std::vector<Installer> frameHooks_;
    std::vector<std::function<void(bool)>> pauseHooks_;
    std::shared_ptr<KeyboardFocus> focus_;
    std::unique_ptr<WallClock> clock_;
    SettableClock* settable_ = nullptr;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Display> display_;
    std::shared_ptr<class FrameRenderer> frames_;
    bool paused_ = false;
};

}  // namespace engine
