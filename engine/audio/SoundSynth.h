#pragma once
// Renders sound recipes (SoundRecipe.h) into mono clips at load time. Deterministic: the same
// recipe and rate always give the same samples (noise comes from a seeded generator).
// Every clip starts and ends with a raised-cosine fade of at least kFadeSeconds, so nothing
// clicks however a recipe is written. A recipe with "peak" is scaled so its loudest sample is
// exactly that level; any clip that would still exceed 0.99 is scaled down to it (with a
// warning), so a rendered clip never holds a sample beyond +-1.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

namespace engine {

class SoundSynth {
public:
    static constexpr double kFadeSeconds = 0.004;  // the house minimum is 3 ms
    static constexpr double kMaxSeconds = 120.0;

    explicit SoundSynth(int sampleRate = 48000) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {}

    // Thread-safe (const, no shared state). With `warnings`, messages are appended there
    // instead of logged, so callers rendering on worker threads can log them in order.
    AudioClipPtr render(const SoundRecipe& recipe, std::vector<std::string>* warnings = nullptr) const;
    int sampleRate() const { return sampleRate_; }

private:
    // Adds one layer into `out` starting at frame `offset` (wrapping round when `wrap`),
    // playing `baseFreq` (Hz; for instrument layers, the note) for `held` seconds.
    void renderLayer(const LayerRecipe& layer, double baseFreq, double held, double gain, std::size_t offset, bool wrap,
                     std::vector<float>& out) const;

    int sampleRate_;
};

}  // namespace engine
