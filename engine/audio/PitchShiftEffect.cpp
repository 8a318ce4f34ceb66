/*
 * Shifts the pitch of a stereo stream in place by running it through SoundTouch and a queue of
 * delayed output. The first block with input activates the effect, which fixes the latency and
 * fills the queue with that much silence. Each block then goes into SoundTouch, whatever is ready
 * joins the queue, and the same number of frames is taken from its head. A long enough run of
 * silence empties everything and returns the effect to idle.
 */
#include "engine/audio/PitchShiftEffect.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SoundTouch.h>

#include "engine/core/Log.h"

namespace engine {

PitchShiftEffect::PitchShiftEffect(int sampleRate, int maxBlockFrames)
    : touch_(std::make_unique<soundtouch::SoundTouch>()), sampleRate_(sampleRate), maxBlock_(maxBlockFrames) {
    touch_->setSampleRate(static_cast<unsigned>(sampleRate));
    touch_->setChannels(2);
    touch_->setTempo(1.0);
    touch_->setRate(1.0);
    touch_->setPitch(ratio_);
    scratch_.resize(static_cast<std::size_t>(2 * std::max(4096, maxBlockFrames)));
    queue_.reserve(static_cast<std::size_t>(2 * sampleRate));  // a second of headroom, never reached in practice
    applyWindow();
}

// Defined here because the header only forward-declares SoundTouch, and unique_ptr needs the full
// type to delete it.
PitchShiftEffect::~PitchShiftEffect() = default;

void PitchShiftEffect::setRatio(float ratio) {
    // std::clamp would let NaN through to SoundTouch.
    if (!std::isfinite(ratio)) return;
    ratio_ = std::clamp(ratio, kMinRatio, kMaxRatio);
    touch_->setPitch(ratio_);
}

void PitchShiftEffect::setWindow(int samples) {
    window_ = std::clamp(samples, kMinWindow, kMaxWindow);
    windowPending_ = true;
    // While a sound is passing, the new size waits in window_ until activate() picks it up.
    if (!active_) applyWindow();
}

void PitchShiftEffect::applyWindow() {
    // With 4096 samples at 48 kHz the sequence is 170.7 ms, the seek window 64 ms cut to 40, and
    // the overlap 34.1 ms.
    const double sequence = std::clamp(2000.0 * window_ / sampleRate_, 10.0, 200.0);
    const double seek = std::clamp(0.375 * sequence, 4.0, 40.0);
    const double overlap = std::clamp(0.2 * sequence, 2.0, sequence / 2.0);
    touch_->setSetting(SETTING_SEQUENCE_MS, static_cast<int>(std::lround(sequence)));
    touch_->setSetting(SETTING_SEEKWINDOW_MS, static_cast<int>(std::lround(seek)));
    touch_->setSetting(SETTING_OVERLAP_MS, static_cast<int>(std::lround(overlap)));
    windowPending_ = false;
}

void PitchShiftEffect::activate() {
    // Goes first because the latencies queried below depend on these settings.
    if (windowPending_) applyWindow();
    touch_->clear();
    touch_->setPitch(ratio_);
    // The worst gap between SoundTouch's bursts: what it holds before its first output, one
    // output sequence, and a block of ours; a quarter more for the ratio changing mid-sound.
    const int initial = touch_->getSetting(SETTING_INITIAL_LATENCY);
    const int sequence = touch_->getSetting(SETTING_NOMINAL_OUTPUT_SEQUENCE);
    latency_ = (initial + sequence + maxBlock_) * 5 / 4;
    // Two floats per frame, all zero: this silence is the delay itself.
    queue_.assign(static_cast<std::size_t>(2 * latency_), 0.0f);
    queueHead_ = 0;
    silentRun_ = 0;
    active_ = true;
}

void PitchShiftEffect::process(float* stereo, int frames, bool hasInput) {
    if (!active_) {
        if (!hasInput) return;
        activate();
    }
    silentRun_ = hasInput ? 0 : silentRun_ + frames;
    touch_->putSamples(stereo, static_cast<unsigned>(frames));
    const unsigned capacity = static_cast<unsigned>(scratch_.size() / 2);
    // Drains all that is ready, since one input block may release several scratch buffers' worth
    // or nothing.
    for (;;) {
        const unsigned got = touch_->receiveSamples(scratch_.data(), capacity);
        if (got == 0) break;
        queue_.insert(queue_.end(), scratch_.begin(), scratch_.begin() + 2 * got);
    }
    const std::size_t available = (queue_.size() - queueHead_) / 2;
    const std::size_t take = std::min<std::size_t>(available, static_cast<std::size_t>(frames));
    std::memcpy(stereo, queue_.data() + queueHead_, take * 2 * sizeof(float));
    if (take < static_cast<std::size_t>(frames)) {
        std::fill(stereo + 2 * take, stereo + 2 * frames, 0.0f);
        underflow_ += frames - static_cast<int>(take);
    }
    queueHead_ += take * 2;
    // Compact now and then rather than erasing from the front every block.
    if (queueHead_ > queue_.size() / 2) {
        queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(queueHead_));
        queueHead_ = 0;
    }
    // One latency lets the last sound leave the queue; the second latency and the extra block are
    // margin.
    if (!hasInput && silentRun_ >= 2L * latency_ + maxBlock_) {
        touch_->clear();
        queue_.clear();
        queueHead_ = 0;
        active_ = false;
    }
}

}  // namespace engine
