// The language file reader over any bytes: it must never crash, and whatever it keeps must be
// valid UTF-8, since the labels hand it to the font renderer as it stands.
#include <cstdlib>

#include "game/text/LanguageFile.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const text::LanguageFile f = text::parseLanguageFile(fuzz::text(data, size));
    for (const auto& [key, value] : f.table) {
        bool changed = false;
        text::validUtf8(key, &changed);
        if (changed) std::abort();
        text::validUtf8(value, &changed);
        if (changed) std::abort();
    }
    return 0;
}
