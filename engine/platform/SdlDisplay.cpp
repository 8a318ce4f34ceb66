#include "engine/platform/SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Letterbox.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"
#include "engine/ui/FrameRenderer.h"

namespace engine {

namespace {
// Whether the machine shows a GPU device. Where it does not (a server, Xvfb), SDL's
// "accelerated" renderer is OpenGL rasterised in software, which maps some 90 MB of driver and
// draws the frame no faster than the game's own rasteriser does on SDL's software renderer.
bool hasGpu() {
#if defined(__linux__)
    std::error_code ec;
    return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

// SDL_RENDER_DRIVER, set by the player, decides; else software where there is no GPU. The
// software renderer then writes to the window directly, not through an OpenGL texture.
void chooseRenderer() {
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (!driver && !hasGpu()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver = "software");
    if (driver && std::string_view(driver) == "software")
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    // SDL queues draw calls and sends them in runs only when it chose the driver itself; a
    // driver named by a hint turns that off, in case the program speaks to the graphics API
    // behind SDL's back. This game draws through SDL alone, so it keeps the queue either way
    // (SDL_RENDER_BATCHING=0 still turns it off).
    SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_DEFAULT);
}
}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::open(const std::string& title, Vec2 size, bool fullscreen,
                                             const std::filesystem::path& placeFile) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error("window: SDL video could not start (", SDL_GetError(), "); use --headless without a display");
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    chooseRenderer();
    // Where the player left the window, if that is on a display now.
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    std::optional<WindowPlace> remembered = placeFile.empty() ? std::nullopt : WindowPlace::load(placeFile);
    if (remembered) {
        int rects[4 * 16], n = std::min(SDL_GetNumVideoDisplays(), 16);
        for (int i = 0; i < n; ++i) {
            SDL_Rect b{0, 0, 0, 0};
            SDL_GetDisplayUsableBounds(i, &b);
            rects[4 * i] = b.x, rects[4 * i + 1] = b.y, rects[4 * i + 2] = b.w, rects[4 * i + 3] = b.h;
        }
        if (placeIsVisible(*remembered, rects, std::max(n, 0))) {
            x = remembered->x, y = remembered->y;
            size = {float(remembered->width), float(remembered->height)};
        } else {
            // A monitor unplugged since: centred on the first display, at the remembered size
            // where that fits on it.
            log::info("window: the remembered place is on no display now; the window opens centred");
            if (n > 0 && remembered->width <= rects[2] && remembered->height <= rects[3])
                size = {float(remembered->width), float(remembered->height)};
        }
        fullscreen = fullscreen || remembered->fullscreen;
    }
    // High DPI: the window is sized in the desktop's points and drawn at its real pixels (the
    // renderer's output size); pointer events come in points and map through the window size.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Full screen opens at the desktop's own size. Created at the windowed size and stretched
    // afterwards, the OpenGL surface of some drivers (Mesa on X without a window manager) keeps
    // its first size, and only a strip of the screen is drawn.
    SDL_DisplayMode desktop;
    const Vec2 windowed = size;
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) size = {float(desktop.w), float(desktop.h)};
    std::unique_ptr<SdlDisplay> d(new SdlDisplay());
    d->window_ = SDL_CreateWindow(title.c_str(), x, y, static_cast<int>(size.x), static_cast<int>(size.y), flags);
    if (!d->window_) {
        log::error("window: could not be created (", SDL_GetError(), ")");
        return nullptr;
    }
    d->sdl_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!d->sdl_) d->sdl_ = SDL_CreateRenderer(d->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!d->sdl_) {
        log::error("window: no renderer (", SDL_GetError(), ")");
        return nullptr;
    }
    SDL_RendererInfo info;
    // SDL_RENDER_VSYNC=0 (a benchmark, a player) asks for no waiting at all.
    const bool vsync = SDL_GetHintBoolean(SDL_HINT_RENDER_VSYNC, SDL_TRUE);
    if (vsync && SDL_GetRendererInfo(d->sdl_, &info) == 0 && std::string_view(info.name) == "software" &&
        SDL_RenderSetVSync(d->sdl_, 0) == 0) {
        SDL_DisplayMode mode;
        int hz = SDL_GetWindowDisplayMode(d->window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
        d->period_ = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(hz);
        d->softwareVsync_ = true;
    }
    SDL_StopTextInput();
    d->lastCounter_ = SDL_GetPerformanceCounter();
    d->placeFile_ = placeFile;
    // What is on file stands until the player moves the window; a full-screen start keeps the
    // windowed size and place to come back to.
    d->written_ = remembered.value_or(WindowPlace{x, y, int(windowed.x), int(windowed.y), fullscreen});
    int pw = 0, ph = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(d->sdl_, &pw, &ph);
    SDL_GetWindowSize(d->window_, &ww, &wh);
    log::info("window: ", ww, "x", wh, " points drawn at ", pw, "x", ph, " pixels");
    return d;
}

SdlDisplay::~SdlDisplay() {
    if (window_) writePlace(true);
    renderer_.reset();
    if (sdl_) SDL_DestroyRenderer(sdl_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlDisplay::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlDisplay::resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    syncOutputSize();
}

void SdlDisplay::minimize() { SDL_MinimizeWindow(window_); }

int SdlDisplay::refreshRate() const {
    SDL_DisplayMode mode;
    return SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void SdlDisplay::setMaxFps(int fps) {
    maxFps_ = std::max(fps, 0);
    const uint64_t freq = SDL_GetPerformanceFrequency();
    // Under a cap the frames are paced here (on top of vsync, which only lets a frame wait for
    // the display); without one, the software renderer is paced to the display's rate and a
    // hardware one waits for vsync alone.
    if (maxFps_ > 0) period_ = freq / static_cast<uint64_t>(maxFps_);
    else period_ = softwareVsync_ ? freq / static_cast<uint64_t>(refreshRate()) : 0;
    nextPresent_ = 0;
}

bool SdlDisplay::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlDisplay::setFullscreen(bool on) {
    if (on == fullscreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        log::warn("window: full screen could not be switched (", SDL_GetError(), ")");
        return;
    }
    syncOutputSize();
    notePlaceChanged();
}

void SdlDisplay::idle() { SDL_WaitEventTimeout(nullptr, 50); }

void SdlDisplay::notePlaceChanged() {
    if (placeFile_.empty()) return;
    placeDue_ = SDL_GetPerformanceCounter() + SDL_GetPerformanceFrequency() / 2;
}

void SdlDisplay::writePlace(bool now) {
    if (!placeDue_ || (!now && SDL_GetPerformanceCounter() < placeDue_)) return;
    placeDue_ = 0;
    WindowPlace p = written_;
    p.fullscreen = fullscreen();
    // Full screen says nothing of where the window goes when the player leaves it.
    if (!p.fullscreen && !(SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED))) {
        SDL_GetWindowPosition(window_, &p.x, &p.y);
        SDL_GetWindowSize(window_, &p.width, &p.height);
    }
    if (p == written_) return;
    if (p.save(placeFile_)) written_ = p;
    else log::warn("window: its place could not be written to ", placeFile_.string());
}

void SdlDisplay::syncOutputSize() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdl_, &w, &h);
    if (renderer_ && (renderer_->outputWidth() != w || renderer_->outputHeight() != h)) renderer_->setOutputSize(w, h);
}

// Window points are in window coordinates; the renderer's output may be larger (high DPI).
Vec2 SdlDisplay::windowToCanvas(Vec2 p) const {
    Vec2 size = windowSize();
    return Letterbox::fit(static_cast<int>(size.x), static_cast<int>(size.y)).toCanvas(p);
}

Rect SdlDisplay::canvasToWindow(Rect r) const {
    Vec2 size = windowSize();
    Letterbox l = Letterbox::fit(static_cast<int>(size.x), static_cast<int>(size.y));
    Vec2 o = l.toOutput({r.x, r.y});
    return {o.x, o.y, r.w * l.scale, r.h * l.scale};
}

double SdlDisplay::frameSeconds() {
    uint64_t now = SDL_GetPerformanceCounter();
    double dt = static_cast<double>(now - lastCounter_) / static_cast<double>(SDL_GetPerformanceFrequency());
    lastCounter_ = now;
    return dt;
}

bool SdlDisplay::pumpEvents(Engine& engine) {
    Input& in = engine.input();
    bool wantText = in.textFocus != nullptr;
    if (wantText != textInput_) {
        textInput_ = wantText;
        if (wantText) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    engine.SetFocus(false);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    engine.SetFocus(true);
                else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    syncOutputSize();
                    notePlaceChanged();
                } else if (e.window.event == SDL_WINDOWEVENT_MOVED) notePlaceChanged();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    in.queuePointer(
                        {PointerEvent::Kind::Down, 0, windowToCanvas({float(e.button.x), float(e.button.y)})});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    in.queuePointer(
                        {PointerEvent::Kind::Up, 0, windowToCanvas({float(e.button.x), float(e.button.y)})});
                break;
            case SDL_MOUSEMOTION:
                // Touches reach us as mouse events too (SDL synthesises them), so one path serves both.
                in.queuePointer({PointerEvent::Kind::Move, 0, windowToCanvas({float(e.motion.x), float(e.motion.y)})});
                break;
            case SDL_KEYDOWN:
                // A held key repeats only where repeating means something (moving focus on,
                // rubbing out a name); a held M or F11 switches once.
                if (e.key.repeat && e.key.keysym.sym != SDLK_TAB && e.key.keysym.sym != SDLK_BACKSPACE) break;
                if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) in.queueBack();
                else if (e.key.keysym.sym == SDLK_TAB && (e.key.keysym.mod & KMOD_SHIFT))
                    in.queueKey(keycode::ShiftTab);
                else in.queueKey(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT: in.queueText(e.text.text); break;
            // Some drivers lose what render targets (or all textures) hold: the kept layers
            // and the pictures are drawn again.
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                if (renderer_) renderer_->targetsLost(e.type == SDL_RENDER_DEVICE_RESET);
                break;
            default: break;
        }
    }
    writePlace(false);
    return true;
}

void SdlDisplay::present(Engine& engine) {
    auto* frames = engine.services().get<FrameRenderer>();
    if (!frames) return;
    if (!renderer_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(sdl_, &w, &h);
        renderer_ = std::make_unique<SdlRenderer>(sdl_, w, h, &frames->textures());
        renderer_->setBarColor({0.16f, 0.12f, 0.16f, 1});
    }
    syncOutputSize();
    frames->render(engine, *renderer_);
    // A capture reads the frame back before it is shown: after presenting, the back buffer's
    // content is undefined.
    if (auto* capture = engine.services().get<ScreenCapture>(); capture && capture->wanted())
        capture->deliver(renderer_->readPixels());
    pace();
    SDL_RenderPresent(sdl_);
    presentedOnce_ = true;
}

void SdlDisplay::pace() {
    if (!period_) return;
    const uint64_t freq = SDL_GetPerformanceFrequency();
    uint64_t now = SDL_GetPerformanceCounter();
    if (nextPresent_ == 0 || now > nextPresent_ + period_) nextPresent_ = now;  // first, or fell behind
    // Sleep to a millisecond before the frame is due, then wait out the rest.
    while (now + freq / 1000 < nextPresent_) {
        const uint64_t ms = (nextPresent_ - now) * 1000 / freq;
        SDL_Delay(static_cast<Uint32>(ms > 1 ? ms - 1 : 1));
        now = SDL_GetPerformanceCounter();
    }
    while (now < nextPresent_) now = SDL_GetPerformanceCounter();
    nextPresent_ += period_;
}

bool SdlDisplay::screenshot(Engine& engine, const std::filesystem::path& file) {
    if (!renderer_) present(engine);
    auto* frames = engine.services().get<FrameRenderer>();
    if (!frames || !renderer_) return false;
    // Draw the current frame again and read it back before it is presented.
    frames->render(engine, *renderer_);
    Bitmap image = renderer_->readPixels();
    return savePng(image, file.string());
}

}  // namespace engine
