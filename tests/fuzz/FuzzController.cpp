// The animation controller loader over any text.
#include "engine/anim/AnimationLoader.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    engine::parseController(fuzz::text(data, size), "fuzz.controller.json");
    return 0;
}
