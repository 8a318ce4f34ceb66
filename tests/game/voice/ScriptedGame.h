#pragma once
// The whole game run headless from a runner script, as `zuzu --headless --script` runs it,
// with the host settings a test gives (an audio recording, a microphone file): for tests that
// need what a scenario cannot read, such as the recorded sound.
#include <unistd.h>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/AppSetup.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/platform/GameHost.h"

namespace scripted_game {

// A path in the temporary folder, unique to this process and name.
inline std::filesystem::path tempPath(const std::string& name) {
    return std::filesystem::temp_directory_path() / ("zuzu_scripted_" + std::to_string(::getpid()) + "_" + name);
}

struct Result {
    int status = -1;     // the runner's exit status: 0 every expectation held
    std::string output;  // its JSON lines
};

// Runs `script` in a fresh data folder, which is removed afterwards.
inline Result run(const std::string& script, std::vector<std::pair<std::string, std::string>> settings = {}) {
    const auto data = tempPath("data");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    Result r;
    {
        engine::HostConfig c;
        c.contentDir = ZUZU_SOURCE_DIR "/content";
        c.dataDir = data;
        c.firstScene = zuzu::kFirstScene;
        c.headless = true;
        c.settableClock = true;
        c.settings = std::move(settings);
        engine::GameHost host(c);
        zuzu::setUpHost(host);
        host.boot();
        std::ostringstream out;
        engine::ScriptRunner runner(host, out);
        r.status = runner.run(script, "test script");
        r.output = out.str();
        host.quit();
    }
    std::filesystem::remove_all(data);
    return r;
}

}  // namespace scripted_game
