#include "engine/platform/GameHost.h"

#include <algorithm>

#include "engine/clock/SettableClock.h"
#include "engine/clock/SystemClock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/native/UrlOpener.h"
#include "engine/platform/Display.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/HeadlessDisplay.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"
#include "engine/store/Store.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/UiModule.h"

namespace engine {

std::optional<std::string> HostConfig::setting(std::string_view key) const {
    for (auto& [k, v] : settings)
        if (k == key) return v;
    return std::nullopt;
}

GameHost::GameHost(HostConfig config) : config_(std::move(config)) {
    if (config_.settableClock) {
        SystemClock system;
        auto settable = std::make_unique<SettableClock>();
        settable->set(system.localNowTicks(), system.utcOffsetTicksAt(system.utcNowTicks()));
        settable_ = settable.get();
        clock_ = std::move(settable);
    } else {
        clock_ = std::make_unique<SystemClock>();
    }
}

GameHost::~GameHost() {
    if (engine_) teardown(true);
}

Store& GameHost::store() {
    if (!store_) store_ = Store::open(config_.dataDir);
    return *store_;
}

void GameHost::boot() {
    if (engine_) teardown(false);
    statics::resetAll();
    // A headless run (a test, a script) remembers the links it would open and starts no browser.
    setSystemOpensLinks(!config_.headless);
    store_ = Store::open(config_.dataDir);
    EngineConfig ec{config_.contentDir, config_.dataDir, config_.seed};
    engine_ = std::make_unique<Engine>(ec, *store_, *clock_);
    registerUiComponents();
    if (!display_) {
        if (!config_.headless) {
            std::filesystem::path place;
            if (config_.rememberWindow && !config_.windowSizeGiven) place = config_.dataDir / "window.txt";
            display_ = SdlDisplay::open("Zuzu", config_.windowSize, config_.fullscreen, place);
        }
        if (!display_) display_ = std::make_unique<HeadlessDisplay>(config_.windowSize);
    }
    // One art library and text cache for the whole run: they hold no game state.
    if (!frames_) frames_ = std::make_shared<FrameRenderer>((config_.contentDir / "art").string());
    engine_->services().set<FrameRenderer>(frames_);
    // Components that need a sprite's slots outside drawing (a material's drawn colour) find
    // the library here.
    engine_->services().setBorrowed<VectorArtLibrary>(&frames_->art());
    // The game's own screenshots read back the frame the display draws.
    engine_->services().set(std::make_shared<ScreenCapture>());
    // Keyboard play: a focus of this process state's own (nothing it points at outlives the
    // engine), drawn by the frame renderer.
    focus_ = std::make_shared<KeyboardFocus>();
    engine_->services().set<KeyboardFocus>(focus_);
    if (config_.maxFps > 0) display_->setMaxFps(config_.maxFps);
    engine_->services().set(
        std::make_shared<FramePacing>(FramePacing{[this](int fps) { setMaxFps(fps); }, display_->refreshRate()}));
    engine_->setScreenSize(display_->windowSize());
    for (auto& install : installers_) install(*this, *engine_);
}

bool GameHost::launch(const std::optional<std::string>& scene) {
    if (!engine_) boot();
    std::string name = scene.value_or(config_.firstScene);
    return engine_->scenes().loadNow(name, LoadMode::Single) != nullptr;
}

void GameHost::frame() {
    if (!engine_) return;
    double dt = display_->frameSeconds();
    if (!display_->pumpEvents(*engine_)) {
        quit();
        return;
    }
    if (settable_) settable_->advance(dt);
    // Without focus the game stands still, as in `background`: the clock runs on, and the
    // meters catch up by the wall clock when focus comes back.
    const bool paused = config_.pauseWithoutFocus && !engine_->hasFocus();
    if (paused != paused_)
        for (auto& hook : pauseHooks_) hook(paused);
    paused_ = paused;
    if (paused_) {
        display_->idle();
        return;
    }
    engine_->setScreenSize(display_->windowSize());
    engine_->Frame(dt);
    if (!engine_) return;
    const Input& in = engine_->input();
    if (in.keyPressed(keycode::F11)) toggleFullscreen();
    focus_->update(*engine_);
    for (auto& hook : frameHooks_) hook(*this, *engine_);
    display_->present(*engine_);
    if (engine_->quitRequested()) quit();
}

void GameHost::toggleFullscreen() {
    if (display_) display_->setFullscreen(!display_->fullscreen());
}

void GameHost::setMaxFps(int fps) {
    if (display_ && config_.maxFps <= 0) display_->setMaxFps(std::max(fps, 0));
}

void GameHost::background(double seconds) {
    if (!engine_) return;
    engine_->SetFocus(false);
    if (settable_) settable_->advance(seconds);
    engine_->SetFocus(true);
}

void GameHost::quit() {
    if (!engine_) return;
    if (!engine_->quitRequested()) engine_->Quit();
    teardown(true);
    for (auto& hook : quitHooks_) hook(*this);
}

void GameHost::kill() { teardown(false); }

void GameHost::teardown(bool runCallbacks) {
    if (!engine_) return;
    if (runCallbacks) {
        engine_.reset();  // OnDisable/OnDestroy run as scenes unload
    } else {
        // A dying process runs nothing: drop the engine with the statics still pointing into
        // it cleared first, so no destructor or callback can reach a half-gone world.
        engine_->suppressCallbacks();
        engine_.reset();
    }
    // The store object goes too: what was not flushed is gone, exactly as on a real exit.
    store_.reset();
    statics::resetAll();
}

int GameHost::runInteractive() {
    if (!engine_) boot();
    if (!launch()) {
        log::error("the first scene \"", config_.firstScene, "\" could not be loaded");
        return 1;
    }
    while (engine_) frame();
    return 0;
}

}  // namespace engine
