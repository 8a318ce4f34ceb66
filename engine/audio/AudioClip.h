#pragma once
// A piece of sound held in memory: what a source plays, what the synthesiser and the microphone
// produce, and what WAV files load into. Clips are immutable once shared
// (std::shared_ptr<const AudioClip>), so the audio thread can read one while the game thread
// hands it around without locks.
// Invariants: channels is 1 or 2; samples.size() is a multiple of channels (interleaved
// frames: L R L R ... for stereo); sampleRate > 0.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 48000;      // frames per second, > 0
    int channels = 1;            // 1 (mono) or 2 (stereo)
    std::vector<float> samples;  // interleaved, nominally within -1..1

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double lengthSeconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Builds a shared clip; channels outside 1..2 or a rate <= 0 give nullptr (and a log line),
// and trailing samples that do not fill a whole frame are dropped.
AudioClipPtr makeClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

}  // namespace engine
