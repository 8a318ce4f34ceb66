// zuzu: the game's executable. Parses flags, builds the host, and either opens the game (a
// window, or headless) or runs an automation script against it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "app/AppSetup.h"
#include "app/ContentDir.h"
#include "app/RemindMode.h"
#include "app/SaveInUse.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/GameHost.h"

namespace {

// Printed as it stands by --help. Nothing ties it to the option chain in main or to the defaults
// set there, so a new or changed option has to be edited in both places.
const char* kUsage = R"(zuzu - a virtual pet to look after

usage: zuzu [options]

  --headless            run without a window (frames of 1/60 s, or 1/N with --max-fps N)
  --script FILE         run an automation script and exit with its status (implies a settable clock);
                        FILE - reads the commands from standard input, each run as it arrives
  --data-dir DIR        where the save (prefs.sqlite3) and every written file go
                        (default: $XDG_DATA_HOME/zuzu, else ~/.local/share/zuzu)
  --content-dir DIR     the game's content (default: share/zuzu/content beside an installed
                        game, else the content folder of this build; named below)
  --seed N              seed of the random service (default: 1)
  --window WxH          window size in pixels (default 540x960)
  --fullscreen          open full screen (F11 switches; the window's size and place are
                        remembered in DATA-DIR/window.txt unless --window is given)
  --pause-without-focus yes|no  the game stands still while its window has no focus (default:
                        yes; no under --script, whose timing is its own, so window tests that
                        share a display do not stop one another)
  --max-fps N           at most N frames a second (e.g. 30 on battery); the game's clock is
                        the same at any rate. Default: the settings' choice (the display's rate)
  --audio-out WAV       write everything the mixer plays, in frame time
  --mic-file WAV        the microphone hears this file in frame time, then silence
  --video-ready yes|no|N  desktop stand-in: is a rewarded video ready (N: every Nth ask)
  --video-seconds S     desktop stand-in: length of the stand-in video overlay
  --pictures-dir DIR    desktop stand-in: the gallery folder for screenshots (default: Zuzu in
                        $XDG_PICTURES_DIR, else ~/Pictures; headless: DATA-DIR/Pictures/Zuzu)
  --rate-url URL        desktop stand-in: the page the rating request opens (an http, https or
                        market link; default: the game's page, https://zuzu.example/)
  --remind              show the pet's reminders the last quit left (desktop notifications
                        at their due times), then exit; for the desktop's autostart
  --help                this text

Automation scripts: one command a line, '#' starts a comment. Commands:
  clock 2026-03-05T14:15:02 +01:00     set the wall clock (then it advances with frames)
  store int|float|string KEY V          write and flush the store; store delete KEY
  start [SCENE]                         launch as the app does, or load SCENE directly
  frames N | wait SECONDS               run N frames / enough frames for that many seconds
                                        (at most a year)
  background SECONDS                    focus lost, the clock moves on, focus regained
  quit | kill | relaunch                quit as the app does / die without callbacks / a new
                                        process state from the store on disk (then launches)
  call [PATH] Class.Op [ARGS]           call a registered operation on the first live instance
                                        (or on the one on the object at PATH)
  native Class.Op "ARG"                 deliver a message from the native part (next frame)
  tap PATH | press PATH | release       input on an object ("Main:Canvas/HUD/Shop")
  drag PATH PATH FRAMES | tap-at X Y | press-at X Y | type "TEXT"
  key back|escape|tab|shift+tab|enter|space|f11|f12|backspace|LETTER|DIGIT   a key press
  move PATH FRAMES | move-at X Y FRAMES the held pointer glides there and stays down
  quick-tap PATH | quick-tap-at X Y     a tap whose press and release fall in one frame
  layout allow PATTERN PATTERN          an intended overlap for layout.overlaps
  expect EXPR OP VALUE [~TOL]           OP: == != < <= > >=
  print EXPR | screenshot FILE | where Class
Expressions: store.int KEY, store.float KEY, store.string KEY, store.has KEY,
  field [PATH] Class.name, time.scale, count Class, anim [PATH] Class LAYER (number or name), scene.loaded NAME, scene.active, active PATH,
  window.fullscreen, window.maxfps, window.paused, window.focus, focus.path, focus.rect,
  text PATH, rect PATH, overlap PATH PATH, layout.overlaps PATH..., native.count METHOD, native.last METHOD, data.exists PATH,
  data.count DIR
Output: one JSON object per line. Exit status: 0 all expectations held, 1 some failed,
2 the script is wrong (the line is named on standard error), 3 another copy of the game runs
on this data folder (nothing was run and the save is untouched).
See docs/automation.md.
)";

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the save goes to
// /data/zuzu; with neither variable usable, it goes to zuzu-data under the directory the game was
// started from.
std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "zuzu";
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".local/share/zuzu";
    return std::filesystem::current_path() / "zuzu-data";
}

bool parseSize(const std::string& s, engine::Vec2& out) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    try {
        int w = std::stoi(s.substr(0, x)), h = std::stoi(s.substr(x + 1));
        if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
        out = {static_cast<float>(w), static_cast<float>(h)};
        return true;
    } catch (const std::exception&) { return false; }
}

}  // namespace

int main(int argc, char** argv) {
    engine::HostConfig config;
    config.contentDir = zuzu::defaultContentDir().string();
    config.dataDir = defaultDataDir();
    config.headless = false;
    std::string script;
    bool remind = false;
    std::optional<bool> pauseWithoutFocus;

    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "zuzu: " << a << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--help" || a == "-h") {
            std::cout << kUsage << "\nContent folder: " << config.contentDir.string() << "\n";
            return 0;
        } else if (a == "--headless") config.headless = true;
        else if (a == "--remind") remind = true;
        else if (a == "--script") script = value();
        else if (a == "--data-dir") config.dataDir = value();
        else if (a == "--content-dir") config.contentDir = value();
        else if (a == "--seed") {
            try {
                config.seed = std::stoull(value());
            } catch (const std::exception&) {
                std::cerr << "zuzu: --seed takes a whole number\n";
                return 2;
            }
        } else if (a == "--window") {
            if (!parseSize(value(), config.windowSize)) {
                std::cerr << "zuzu: --window takes WIDTHxHEIGHT, e.g. 540x960\n";
                return 2;
            }
            config.windowSizeGiven = true;
        } else if (a == "--max-fps") {
            const std::string v = value();
            char* end = nullptr;
            const long fps = std::strtol(v.c_str(), &end, 10);
            if (v.empty() || *end || fps < 1 || fps > 1000) {
                std::cerr << "zuzu: --max-fps takes a whole number of frames a second from 1 to 1000\n";
                return 2;
            }
            config.maxFps = static_cast<int>(fps);
        } else if (a == "--pause-without-focus") {
            const std::string v = value();
            if (v != "yes" && v != "no") {
                std::cerr << "zuzu: --pause-without-focus takes yes or no\n";
                return 2;
            }
            pauseWithoutFocus = v == "yes";
        } else if (a == "--fullscreen") config.fullscreen = true;
        else if (a == "--audio-out" || a == "--mic-file" || a == "--video-ready" || a == "--video-seconds" ||
                 a == "--pictures-dir" || a == "--rate-url")
            config.settings.emplace_back(a.substr(2), value());
        else {
            std::cerr << "zuzu: unknown option " << a << " (see --help)\n";
            return 2;
        }
    }

    if (remind) return zuzu::runRemind(config.dataDir, config.contentDir);

    // The script is read whole before anything starts: a folder (which opens as a stream and
    // reads as nothing) or an unreadable file is a wrong command line, not an empty script.
    std::string scriptText;
    const bool scriptFromInput = script == "-";
    if (!script.empty() && !scriptFromInput) {
        std::error_code ec;
        if (std::filesystem::is_directory(script, ec)) {
            std::cerr << "zuzu: the script " << script << " is a folder, not a file\n";
            return 2;
        }
        std::ifstream in(script, std::ios::binary);
        std::stringstream text;
        if (in) text << in.rdbuf();
        if (!in || in.bad()) {
            std::cerr << "zuzu: cannot read the script " << script << "\n";
            return 2;
        }
        scriptText = text.str();
    }

    // One game per save: two copies on one folder would each spend the same coins. Held until
    // the process ends (the runner's `kill` and `relaunch` stay inside it).
    const std::optional<engine::FolderLock> saveLock =
        zuzu::lockTheSave(config.dataDir, config.contentDir, !config.headless && script.empty());
    if (!saveLock) return zuzu::kExitSaveInUse;

    config.settableClock = !script.empty();
    config.rememberWindow = !config.headless;
    config.pauseWithoutFocus = pauseWithoutFocus.value_or(script.empty());
    config.firstScene = zuzu::kFirstScene;
    engine::GameHost host(config);
    zuzu::setUpHost(host);

    if (!script.empty()) {
        engine::ScriptRunner runner(host, std::cout);
        // `--script -`: a driver on standard input chooses each line from what the last printed.
        int status = scriptFromInput ? runner.runStream(std::cin, "stdin") : runner.run(scriptText, script);
        if (host.booted()) host.quit();
        return status;
    }
    if (config.headless) return zuzu::runHeadless(host);
    const int status = host.runInteractive();
    zuzu::startRemindInBackground(config.dataDir);
    return status;
}
