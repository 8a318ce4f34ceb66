// The automation script parser over any text: the tokenizer, every command's argument
// checks and the expressions, on a host whose content folder is empty. Commands that run the
// game or write files elsewhere (start, relaunch, frames, wait, background, screenshot) are
// dropped, so one input costs microseconds, not game time.
#include <sstream>

#include "engine/automation/ScriptRunner.h"
#include "engine/platform/GameHost.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    static const char* kDropped[] = {"start", "relaunch", "frames", "wait", "background", "screenshot", "quit", "kill"};
    static engine::GameHost* host = [] {
        engine::HostConfig c;
        c.contentDir = "/nonexistent/content";
        // An unwritable data folder: `store` commands play in memory and touch no disk.
        c.dataDir = "/proc/zuzu-fuzz";
        c.settableClock = true;
        c.headless = true;
        return new engine::GameHost(c);
    }();
    std::istringstream in(fuzz::text(data, size));
    std::string script, line;
    while (std::getline(in, line)) {
        std::vector<std::string> words;
        std::string error;
        if (engine::ScriptRunner::tokenize(line, words, error) && !words.empty()) {
            bool dropped = false;
            for (const char* d : kDropped) dropped = dropped || words[0] == d;
            if (dropped) continue;
        }
        script += line + "\n";
    }
    std::ostringstream out;
    engine::ScriptRunner runner(*host, out);
    runner.run(script, "fuzz.zz");
    return 0;
}
