// The home scene drawn in a real SDL window, room by room and at night, the play side's screens
// that replace it, and the mini games in play, against two frames the same benchmark draws on
// the same renderer and canvas: an empty frame (clear and present) and
// a raw frame of 2,000 blended triangles tiling the canvas once, handed to SDL_RenderGeometry
// with no engine in between. Each room reports the frame's median time, its triangle count and
// the two ratios; the kinds of frame are timed in turn, so the ratios hold while the machine's
// speed drifts. home_ms is a frame in which nothing moved; live_ms one after a 60th of a second
// of play (the pet breathing: what a player's frames are); build_ms the draw list alone.
// live_kept is the share of a moving frame's batches kept as they stood from the frame before.
//
// Each view is timed at each window size of ZUZU_BENCH_SIZES (by default 540x960, the phone's
// portrait window, and 1920x1080, a full screen with the canvas letterboxed in it), the window
// resized in place and the raw frame made again for it, so every figure has its own raw frame.
// A benchmark's name ends with its size: --benchmark_filter=/1920x1080 runs one size.
//
// Needs a display (DISPLAY, e.g. an Xvfb as large as the largest size). ZUZU_BENCH_RENDER names SDL's render driver:
// software (the default), or opengl, opengles2, ... for an accelerated one (on a machine
// without a GPU, opengl is Mesa's software rasteriser).
// Presents do not wait for vsync, so the figures are the work of a frame.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppSetup.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/platform/Display.h"
#include "engine/platform/GameHost.h"
#include "engine/platform/SdlDisplay.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Services.h"
#include "engine/ui/FrameRenderer.h"
#include "game/minigames/foodgame/FoodGameManager.h"
#include "game/minigames/snakegame/FollowCam.h"
#include "game/minigames/snakegame/SnakeManager.h"
#include "game/minigames/snakegame/SnakeMove.h"

namespace {

namespace fs = std::filesystem;

// Navigation to each measured view, as a player reaches it (after the intro script below).
struct View {
    const char* name;
    const char* script;
    void (*prepare)() = nullptr;  // after the script: what no player's tap can set
    const char* then = "";        // a script after that
};

// The food sorting game at speed: the fourth kind in play (3.6 units a second), foods coming
// every 0.4 s, and a player who never runs out of lives, so the screen fills with falling food.
void foodGameAtSpeed() {
    if (FoodGameManager* m = FoodGameManager::instance) m->SpawnInterval = 0.4f;
    FoodGameManager::Lifes = 1000000;
}
std::string foodGameScript() {
    std::string s = "start FoodGame\nwait 1\nstore int FoodGame 1\ncall FoodGameManager.StartGame true\nframes 1\n";
    for (int i = 0; i < 35; ++i) s += "call FoodGameManager.AdCount\n";
    return s + "wait 1.5\n";
}
const std::string kFoodGameScript = foodGameScript();
// The walk put at the foot of the first chunk's longest straight, heading up it, so the frames
// timed are frames of walking (however the window's frame times fell before).
void snakeOnAStraight() {
    SnakeMove* pet = SnakeMove::instance;
    if (!pet) return;
    SnakeMove::setFall(false);
    pet->isKinematic = false;
    pet->placeAt({28, SnakeMove::kStandHeight, 12});
    pet->setHeading(true);
    if (SnakeManager::instance)
        if (auto* cam = engine::FirstInstance<FollowCam>(SnakeManager::instance->engine())) cam->snap();
}
const View kViews[] = {
    {"Living", ""},
    {"Kitchen", "tap Main:Canvas/RoomButtons/Kitchen\nwait 1\n"},
    {"Toilet", "tap Main:Canvas/RoomButtons/Toilet\nwait 1\n"},
    {"Bedroom", "tap Main:Canvas/RoomButtons/Bedroom\nwait 1\n"},
    {"MakeUp", "tap Main:Canvas/RoomButtons/MakeUp\nwait 1\n"},
    {"Wardrobe", "call RoomManager.GoToClothRoom\nwait 1\n"},
    {"BedCloseUp",
     "call RoomManager.ExitClothRoom\ntap Main:Canvas/RoomButtons/Bedroom\nwait 1\n"
     "tap Main:Rooms/Bedroom/Overview/Bed\nwait 1\n"},
    {"Night", "tap Main:Rooms/Bedroom/BedCloseUp/Lamp\nwait 2\n"},
    // The play side's screens, each in place of the house: the hub, the play room (its toys
    // tumbling at first), the claw machine a second into a grab (claw, swing and balls moving)
    // and the music room with the pet dancing to a key.
    {"Hub", "start MiniGames\nwait 1\n"},
    {"PlayRoom", "start PlayRoom\nwait 1\n"},
    {"ClawGrab",
     "store int CatchRoomFirst 1\nstart CatchRoom\nwait 1\ntap CatchRoom:Canvas/Play\nwait 0.3\n"
     "tap CatchRoom:CatchButton\nwait 1\n"},
    {"MusicRoom", "store int SoundRoomFirst 1\nstart SoundRoom\nwait 1.5\ntap SoundRoom:Canvas/Piano/Key4\nwait 0.3\n"},
    // Beside the house: the food sorting game, logic and drawing, with many foods falling.
    {"FoodGame", kFoodGameScript.c_str(), foodGameAtSpeed, "wait 3\n"},
    // The zig-zag walk in a run, the pet trotting up a straight: the first chunk and the next
    // in view, gems and obstacles on them, the camera following.
    {"SnakeGame",
     "start SnakeGame\nwait 1\ncall SnakeManager.CreateNewTile\ncall SnakeManager.StartGame true\nwait 1.1\n",
     snakeOnAStraight, "frames 2\n"},
    // The ski slope a second into a run: 300 pines on the slope (a dozen of them on screen),
    // the skier and its trail, the score.
    {"ChillySki", "start ChillySki\nwait 1\ncall ChillySkiMain.StartGame\nwait 1\n"},
    // The draw-lines puzzle on its largest grid (36 cells) with a line being drawn and the
    // countdown running.
    {"DrawLines",
     "start DrawLines\nwait 1\ncall MainManagerDrawLines.StartPlay 24\nwait 0.5\n"
     "press DrawLines:Canvas/Play/Gameplay6x6/1\nmove DrawLines:Canvas/Play/Gameplay6x6/6 10\n"},
    // Tic-tac-toe after three of the player's taps and the computer's answers: the board with its
    // round marks (with a line, its stroke and the game-over card), the music running.
    {"TicTacToe",
     "start TicTacToe\nwait 1\ntap TicTacToe:Canvas/PanelX\nwait 0.5\ntap TicTacToe:Canvas/Board/Cell4\nwait 1\n"
     "tap TicTacToe:Canvas/Board/Cell1\nwait 1\ntap TicTacToe:Canvas/Board/Cell7\nwait 1\n"},
    // The stick bridge game in place of the house, its stick growing under a held finger (the
    // frames of play after it grow it on).
    {"StickHero",
     "start StickHero\nwait 0.5\ncall StickHeroScript.StartGame\nwait 0.5\n"
     "press \"StickHero:Main Camera/ColliderEnter\"\nframes 3\n"},
    // The lane car game two seconds into a drive: the road scrolling, cars and coins falling.
    {"Kolca", "start Kolca\nwait 2\n"},
    // The jump game a second into a climb: the pet kicked up by taps, the camera rising after
    // it over the endless sky, the first ledges' bees patrolling.
    {"Jump",
     "start Jump\nwait 1\nstore int JumpGame 1\ncall JumpManager.StartGame true\nframes 1\n"
     "call JumpPlayerControll.Tap\nwait 0.4\ncall JumpPlayerControll.Tap\nwait 0.4\ncall JumpPlayerControll.Tap\n"
     "wait 0.2\n"},
    // The donut flight with a ring drifting in over the two scrolling strips and the pet kicked.
    {"Donut",
     "start Donut\nwait 1\nstore int DonutGame 1\ncall DonutManager.StartGame true\nframes 1\n"
     "call PlayerControl.Tap\nwait 0.4\ncall PlayerControl.Tap\nwait 1.5\n"},
    // The rabbit meadow full of rabbits popping up, looking about and ducking.
    {"CatchRabbit",
     "start CatchRabbit\nwait 1\nstore int RabbitGame 1\ncall RabbitManager.StartGame true\nframes 1\n"
     "call RabbitManager.SpawnRabbit\ncall RabbitManager.SpawnRabbit\ncall RabbitManager.SpawnRabbit\n"
     "call RabbitManager.SpawnRabbit\ncall RabbitManager.SpawnRabbit\ncall RabbitManager.SpawnRabbit\nwait 0.3\n"},
};

const char* kIntro = R"(clock 2026-03-05T10:00:00 +01:00
store int firstlaunchh 1
store int firsttimeenter 1
store float happyvalue 70
store float kitchenvalue 70
store float wcvalue 70
store float sleepvalue 60
store float beautyvalue 70
store int isBrushTeeth 1
start Main
wait 2
tap Main:Overlay/PromoPanel/Card/Close
wait 1
)";

struct Game {
    fs::path dir = fs::temp_directory_path() / ("zuzu-home-bench-" + std::to_string(std::random_device{}()));
    std::unique_ptr<engine::GameHost> host;
    std::ostringstream out;
    std::unique_ptr<engine::ScriptRunner> runner;
    SDL_Renderer* sdl = nullptr;
    std::vector<SDL_Vertex> rawVertices;
    std::vector<int> rawIndices;
    size_t reached = 0;  // views navigated to so far: each view's script starts from the one before

    Game() {
        const char* mode = std::getenv("ZUZU_BENCH_RENDER");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, mode && *mode ? mode : "software");
        // Without vsync: a present would otherwise wait for the next refresh (SDL simulates it
        // where the backend has none), and the frames would all measure the refresh rate.
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = dir;
        c.firstScene = "Main";
        c.settableClock = true;
        c.headless = false;
        host = std::make_unique<engine::GameHost>(c);
        zuzu::setUpHost(*host);
        runner = std::make_unique<engine::ScriptRunner>(*host, out);
        run(kIntro);
        for (uint32_t id = 1; id < 64 && !sdl; ++id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) sdl = SDL_GetRenderer(w);
        if (sdl) {
            SDL_RendererInfo info;
            if (SDL_GetRendererInfo(sdl, &info) == 0) renderer = info.name;
        }
        buildRawFrame();
    }
    ~Game() {
        runner.reset();
        host.reset();
        fs::remove_all(dir);
    }

    std::string renderer = "none";

    void run(const std::string& script) { runner->run(script, "home-bench"); }

    // The window at this size, and the raw frame made again for it.
    void resize(int width, int height) {
        int w = 0, h = 0;
        if (sdl) SDL_GetRendererOutputSize(sdl, &w, &h);
        if (w == width && h == height) return;
        if (auto* window = dynamic_cast<engine::SdlDisplay*>(host->display())) window->resize(width, height);
        host->engine()->setScreenSize(host->display()->windowSize());
        buildRawFrame();
    }

    // 2,000 triangles: the canvas cut into 40 x 25 cells, two translucent triangles each.
    void buildRawFrame() {
        rawVertices.clear();
        rawIndices.clear();
        int w = 0, h = 0;
        if (sdl) SDL_GetRendererOutputSize(sdl, &w, &h);
        engine::Letterbox lb = engine::Letterbox::fit(w, h);
        engine::Rect canvas = lb.canvasRect();
        const int cols = 25, rows = 40;
        float cw = canvas.w / cols, ch = canvas.h / rows;
        for (int r = 0; r < rows; ++r)
            for (int k = 0; k < cols; ++k) {
                int base = static_cast<int>(rawVertices.size());
                Uint8 shade = static_cast<Uint8>(80 + (r * 7 + k * 13) % 160);
                SDL_Color col{shade, static_cast<Uint8>(255 - shade), 140, 230};
                float x = canvas.x + k * cw, y = canvas.y + r * ch;
                rawVertices.push_back({{x, y}, col, {0, 0}});
                rawVertices.push_back({{x + cw, y}, col, {0, 0}});
                rawVertices.push_back({{x + cw, y + ch}, col, {0, 0}});
                rawVertices.push_back({{x, y + ch}, col, {0, 0}});
                for (int i : {0, 1, 2, 0, 2, 3}) rawIndices.push_back(base + i);
            }
    }

    void homeFrame() { host->display()->present(*host->engine()); }
    // A 60th of a second of play, not timed: the pet breathes and blinks, so the next frame
    // has something that moved.
    void step() { host->engine()->Frame(1.0 / 60); }
    void emptyFrame() {
        SDL_SetRenderDrawColor(sdl, 250, 230, 214, 255);
        SDL_RenderClear(sdl);
        SDL_RenderPresent(sdl);
    }
    void rawFrame() {
        SDL_SetRenderDrawColor(sdl, 250, 230, 214, 255);
        SDL_RenderClear(sdl);
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(sdl, nullptr, rawVertices.data(), static_cast<int>(rawVertices.size()), rawIndices.data(),
                           static_cast<int>(rawIndices.size()));
        SDL_RenderPresent(sdl);
    }
};

Game& game() {
    static Game g;
    return g;
}

template <typename Fn> double seconds(Fn fn) {
    auto t0 = std::chrono::steady_clock::now();
    fn();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Size {
    int width, height;
};

void BM_HomeFrame(benchmark::State& state, const View& view, Size size) {
    Game& g = game();
    if (!g.sdl) {
        state.SkipWithError("no SDL window (is DISPLAY set?)");
        return;
    }
    // Through the views before this one too, when a filter left them out.
    for (; g.reached <= size_t(&view - kViews); ++g.reached) {
        const View& v = kViews[g.reached];
        g.run(v.script);
        if (v.prepare) v.prepare();
        g.run(v.then);
    }
    g.resize(size.width, size.height);
    g.homeFrame();  // a frame to settle what the view caches
    auto* frames = g.host->engine()->services().get<engine::FrameRenderer>();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(g.sdl, &w, &h);
    const engine::Letterbox output = engine::Letterbox::fit(w, h);
    // First frames where nothing moves (the engine is not stepped), then frames of play, each
    // after a 60th of a second of the game: the pet breathes and blinks, the rest stands still.
    std::vector<double> home, live, raw, rawLive, empty, build;
    for (auto _ : state) {
        home.push_back(seconds([&] { g.homeFrame(); }));
        build.push_back(seconds([&] { frames->build(*g.host->engine(), output); }));
        raw.push_back(seconds([&] { g.rawFrame(); }));
        empty.push_back(seconds([&] { g.emptyFrame(); }));
    }
    const engine::DrawList& list = frames->build(*g.host->engine(), output);
    const uint64_t keptBefore = list.keptBatches();
    for (size_t i = 0; i < home.size(); ++i) {
        g.step();
        live.push_back(seconds([&] { g.homeFrame(); }));
        rawLive.push_back(seconds([&] { g.rawFrame(); }));
    }
    // The share of a moving frame's batches kept from the frame before (the rest moved).
    const double keptPerFrame = double(list.keptBatches() - keptBefore) / std::max<size_t>(1, home.size());
    state.counters["live_kept"] = keptPerFrame / std::max<size_t>(1, list.batches().size());
    double triangles = static_cast<double>(frames->build(*g.host->engine(), output).triangleCount());
    double mh = median(home), ml = median(live), mr = median(raw), me = median(empty);
    state.counters["home_ms"] = mh * 1e3;
    state.counters["raw2000_ms"] = mr * 1e3;
    state.counters["empty_ms"] = me * 1e3;
    state.counters["build_ms"] = median(build) * 1e3;  // the draw list alone, part of home_ms
    state.counters["triangles"] = triangles;
    state.counters["home/raw"] = mh / mr;
    state.counters["home/empty"] = mh / me;
    state.counters["live_ms"] = ml * 1e3;
    state.counters["live/raw"] = ml / median(rawLive);
    state.SetLabel(g.renderer);
}

// ZUZU_BENCH_FRAMES sets the frames timed per view (40 by default): more for a profiler.
int iterations() {
    const char* n = std::getenv("ZUZU_BENCH_FRAMES");
    return n && std::atoi(n) > 0 ? std::atoi(n) : 40;
}

// ZUZU_BENCH_SIZES: the window sizes, e.g. "540x960,1920x1080" (the default).
std::vector<Size> sizes() {
    const char* env = std::getenv("ZUZU_BENCH_SIZES");
    std::string text = env && *env ? env : "540x960,1920x1080";
    std::vector<Size> out;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        Size s{};
        if (std::sscanf(item.c_str(), "%dx%d", &s.width, &s.height) == 2 && s.width > 0 && s.height > 0)
            out.push_back(s);
    }
    if (out.empty()) out.push_back({540, 960});
    return out;
}

[[maybe_unused]] const bool kRegistered = [] {
    const std::vector<Size> all = sizes();
    for (const View& v : kViews)
        for (Size size : all)
            benchmark::RegisterBenchmark((std::string("BM_HomeFrame/") + v.name + "/" + std::to_string(size.width) +
                                          "x" + std::to_string(size.height))
                                             .c_str(),
                                         [&v, size](benchmark::State& s) { BM_HomeFrame(s, v, size); })
                ->Iterations(iterations())
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
