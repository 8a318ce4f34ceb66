#include "engine/audio/MicrophoneFile.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {

FileMicrophone::FileMicrophone(const std::string& wavPath, Clock now) : now_(std::move(now)) {
    auto clip = readWavFile(wavPath);
    if (!clip) {
        log::error("Microphone: cannot read the microphone file " + wavPath + "; no microphone");
        return;
    }
    load(*clip);
}

FileMicrophone::FileMicrophone(const AudioClip& source, Clock now) : now_(std::move(now)) { load(source); }

void FileMicrophone::load(const AudioClip& source) {
    // An unusable format leaves available_ false, so no device is listed and start() refuses.
    if (source.sampleRate <= 0 || source.channels < 1) return;
    fileRate_ = source.sampleRate;
    std::size_t frames = source.frames();
    mono_.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < source.channels; ++c) sum += source.samples[i * source.channels + c];
        mono_[i] = sum / static_cast<float>(source.channels);
    }
    available_ = true;
}

std::vector<std::string> FileMicrophone::devices() const {
    if (!available_) return {};
    return {kDeviceName};
}

MicrophoneCaps FileMicrophone::deviceCaps(const std::string& device) const {
    if (!available_ || device != kDeviceName) return {};
    return {fileRate_, fileRate_};
}

AudioClipPtr FileMicrophone::start(const std::string& device, bool loop, int lengthSec, int frequency) {
    if (!available_ || device != kDeviceName) {
        log::warn("Microphone: no device named \"" + device + "\"");
        return nullptr;
    }
    end(device);
    buffer_ = MicrophoneBuffer::recycle(std::move(spare_), "Microphone", frequency, lengthSec, loop);
    if (!buffer_) return nullptr;
    // What is left of the file from where the last recording stopped. Linear resampling is
    // plenty for a test signal; the common case (the file's own rate) copies it exactly.
    const std::size_t from = std::min(heard_, mono_.size());
    step_ = static_cast<double>(fileRate_) / frequency;
    if (frequency == fileRate_) {
        resampled_.assign(mono_.begin() + static_cast<std::ptrdiff_t>(from), mono_.end());
    } else {
        const double step = step_;
        std::size_t n = static_cast<std::size_t>(std::floor((mono_.size() - from) / step));
        resampled_.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            double x = from + i * step;
            std::size_t k = static_cast<std::size_t>(x);
            float f = static_cast<float>(x - k);
            float a = mono_[std::min(k, mono_.size() - 1)], b = mono_[std::min(k + 1, mono_.size() - 1)];
            resampled_[i] = a + (b - a) * f;
        }
    }
    recording_ = true;
    startedAt_ = now_ ? now_() : 0.0;
    fed_ = 0;
    return buffer_->clip();
}

void FileMicrophone::pump() {
    if (!recording_ || !buffer_) return;
    double elapsed = (now_ ? now_() : 0.0) - startedAt_;
    // Counted from the start rather than from the last pump, so rounding does not add up: 0.5 s at
    // 16000 Hz is 8000 frames, fed as 4096 and then 3904.
    long due = static_cast<long>(std::llround(std::max(0.0, elapsed) * buffer_->clip()->sampleRate));
    while (fed_ < due && !buffer_->full()) {
        long want = std::min<long>(due - fed_, 4096);
        chunk_.assign(static_cast<std::size_t>(want), 0.0f);
        long fromFile = std::clamp<long>(static_cast<long>(resampled_.size()) - fed_, 0, want);
        std::copy_n(resampled_.begin() + fed_, fromFile, chunk_.begin());
        long taken = buffer_->write(chunk_);
        fed_ += want;
        // A short write means a full, non-looping buffer, so nothing later could fit either.
        if (taken < want) break;
    }
    if (buffer_->full()) recording_ = false;
}

long FileMicrophone::position(const std::string& device) {
    if (device != kDeviceName || !buffer_) return 0;
    pump();
    // A recording that stopped by filling its buffer still reports the full length until end()
    // takes the buffer away.
    return recording_ || buffer_->full() ? buffer_->position() : 0;
}

bool FileMicrophone::isRecording(const std::string& device) {
    if (device != kDeviceName) return false;
    pump();
    return recording_;
}

void FileMicrophone::end(const std::string& device) {
    if (device != kDeviceName) return;
    if (buffer_) {
        pump();
        heard_ = std::min(mono_.size(), heard_ + static_cast<std::size_t>(std::llround(fed_ * step_)));
        fed_ = 0;
    }
    recording_ = false;
    if (buffer_) spare_ = std::move(buffer_);
}

}  // namespace engine
