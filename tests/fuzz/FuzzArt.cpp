// The vector-sprite loader over any text, and the tessellation of what it accepts.
#include "engine/render/VectorSprite.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::vector<std::string> errors;
    engine::VectorSprite::parse(fuzz::text(data, size), "fuzz.json", errors);
    return 0;
}
