// The sound-recipe loader and the mixer layout loader over any text. Recipes are parsed, not
// rendered: a valid recipe may ask for two minutes of sound, which says nothing about parsing.
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundRecipe.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    const std::string text = fuzz::text(data, size);
    engine::parseSoundRecipes(text, "fuzz-sounds.json");
    static engine::AudioMixer mixer;
    mixer.loadLayout(text, "fuzz-mixer.json");
    return 0;
}
