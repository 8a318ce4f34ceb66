/*
 * Turns elapsed game seconds into whole mixer frames, then either renders them to the WAV writer
 * or has the mixer skip them. start() borrows the mixer and resets the count and carry; until
 * then, and after stop(), advance() does nothing. The mixer must stay alive until stop() or the
 * last advance().
 */
#include "engine/audio/FrameClockAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

FrameClockAudioDevice::FrameClockAudioDevice(std::string wavPath) : wavPath_(std::move(wavPath)) {}

FrameClockAudioDevice::~FrameClockAudioDevice() { stop(); }

bool FrameClockAudioDevice::start(AudioMixer& mixer) {
    stop();
    mixer_ = &mixer;
    carry_ = 0.0;
    pulled_ = 0;
    buffer_.assign(static_cast<std::size_t>(2 * mixer.blockSize()), 0.0f);
    // A failed open still starts the device; advance() then takes its unrecorded branch.
    if (!wavPath_.empty() && !writer_.open(wavPath_, mixer.sampleRate(), AudioMixer::channels())) {
        log::warn("audio: cannot record to '", wavPath_, "'; the run stays silent");
    }
    return true;
}

void FrameClockAudioDevice::stop() {
    writer_.close();
    mixer_ = nullptr;
}

void FrameClockAudioDevice::advance(double seconds) {
    if (!mixer_ || !std::isfinite(seconds) || seconds <= 0.0) return;
    const double exact = seconds * mixer_->sampleRate() + carry_;
    // At 44100 Hz, steps of 1/144 s (306.25 frames) pull 306, 307, 306, 306, which is 1225 in four
    // steps with nothing lost.
    const double whole = std::floor(exact + 0.5);
    carry_ = exact - whole;  // may be slightly negative: a frame pulled early is owed back
    auto frames = static_cast<std::int64_t>(whole);
    pulled_ += static_cast<std::uint64_t>(std::max<std::int64_t>(frames, 0));
    // Nothing records the output: time passes in the mixer, nothing is mixed.
    if (!writer_.isOpen()) {
        if (frames > 0) mixer_->advance(static_cast<int>(frames));
        return;
    }
    while (frames > 0) {
        // buffer_ holds one block, so 800 frames at block size 256 go as 256, 256, 256, 32.
        const int n = static_cast<int>(std::min<std::int64_t>(frames, mixer_->blockSize()));
        mixer_->render(buffer_.data(), n);
        writer_.write(buffer_.data(), static_cast<std::size_t>(n));
        frames -= n;
    }
}

}  // namespace engine
