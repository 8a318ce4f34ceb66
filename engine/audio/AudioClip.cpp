/*
 * Checks and packs raw samples into a shared clip that can no longer be changed through the
 * returned pointer.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

AudioClipPtr makeClip(std::string name, int sampleRate, int channels, std::vector<float> samples) {
    if (channels < 1 || channels > 2 || sampleRate <= 0) {
        log::error("audio: clip '", name, "' has ", channels, " channels at ", sampleRate,
                   " Hz; only 1 or 2 channels at a positive rate are supported");
        return nullptr;
    }
    // Needs the channel check above, since it divides by channels. Seven stereo samples become
    // six.
    samples.resize(samples.size() - samples.size() % static_cast<std::size_t>(channels));
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channels = channels;
    clip->samples = std::move(samples);
    return clip;
}

}  // namespace engine
