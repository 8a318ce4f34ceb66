// The clip-file loader over any text, reached as the controllers reach it: a controller
// whose clipFiles name the file, with a state that plays a clip from it.
#include "engine/anim/AnimationLoader.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    static const std::string kController = R"({ "clipFiles": ["fuzz.clips.json"],
        "layers": [ { "name": "Base", "states": [ { "name": "A", "clip": "life" } ] } ] })";
    const std::string clips = fuzz::text(data, size);
    engine::parseController(kController, "fuzz.controller.json", [&](const std::string&) { return clips; });
    return 0;
}
