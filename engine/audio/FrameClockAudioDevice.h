#pragma once
// The headless sound output: pulls the mixer as game time advances instead of as a sound card
// asks, so headless runs hear (and record) exactly what the player would, in frame time.
// advance(seconds) pulls round(seconds x rate) frames, carrying the fractional remainder from
// call to call, so sixty advances of 1/60 s at 48000 Hz pull exactly 48000 frames.
// With a WAV path (the automation runner's --audio-out) every pulled frame is appended to that
// file (16-bit stereo at the mixer's rate); the header is made valid on every flush() and on
// stop(). Without one, or when the file cannot be created, nobody hears the output and the
// mixer only lets the time pass (AudioMixer::advance): nothing is mixed.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/WavWriter.h"

namespace engine {

class FrameClockAudioDevice final : public AudioDevice {
public:
    explicit FrameClockAudioDevice(std::string wavPath = {});
    ~FrameClockAudioDevice() override;

    bool start(AudioMixer& mixer) override;
    void stop() override;
    bool isAudible() const override { return writer_.isOpen(); }

    // Negative or non-finite seconds pull nothing.
    void advance(double seconds);
    void flush() { writer_.flush(); }
    std::uint64_t framesPulled() const { return pulled_; }

private:
    std::string wavPath_;
    AudioMixer* mixer_ = nullptr;
    WavWriter writer_;
    double carry_ = 0.0;  // fraction of a frame owed from earlier advances, 0..1
    std::uint64_t pulled_ = 0;
    std::vector<float> buffer_;
};

}  // namespace engine
