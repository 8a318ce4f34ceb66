#include "engine/audio/MicrophoneBuffer.h"

#include <algorithm>
#include <cstring>

#include "engine/audio/Microphone.h"
#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<MicrophoneBuffer> MicrophoneBuffer::create(std::string name, int frequency, int lengthSec, bool loop) {
    long frames = static_cast<long>(lengthSec) * frequency;
    // Rejecting sizes below one also matters to write(), whose loop would never end on a looping
    // buffer of zero frames.
    if (frequency <= 0 || lengthSec <= 0 || frames > Microphone::kMaxBufferFrames) {
        log::warn("Microphone: cannot record " + std::to_string(lengthSec) + " s at " + std::to_string(frequency) +
                  " Hz");
        return nullptr;
    }
    std::unique_ptr<MicrophoneBuffer> b(new MicrophoneBuffer());
    b->clip_ = std::make_shared<AudioClip>();
    b->clip_->name = std::move(name);
    b->clip_->sampleRate = frequency;
    b->clip_->channels = 1;
    b->clip_->samples.assign(static_cast<std::size_t>(frames), 0.0f);
    b->data_ = b->clip_->samples.data();
    b->frames_ = frames;
    b->loop_ = loop;
    return b;
}

std::unique_ptr<MicrophoneBuffer> MicrophoneBuffer::recycle(std::unique_ptr<MicrophoneBuffer> spare, std::string name,
                                                            int frequency, int lengthSec, bool loop) {
    if (spare && spare->clip_.use_count() == 1 && spare->clip_->sampleRate == frequency &&
        spare->frames_ == static_cast<long>(lengthSec) * frequency) {
        spare->clip_->name = std::move(name);
        spare->loop_ = loop;
        spare->position_.store(0, std::memory_order_release);
        return spare;
    }
    spare.reset();  // free the old one before the new allocation
    return create(std::move(name), frequency, lengthSec, loop);
}

long MicrophoneBuffer::write(std::span<const float> mono) {
    long pos = position_.load(std::memory_order_relaxed);
    long taken = 0;
    long n = static_cast<long>(mono.size());
    while (taken < n) {
        if (pos >= frames_) {
            if (!loop_) break;
            pos = 0;
        }
        long chunk = std::min(n - taken, frames_ - pos);
        std::memcpy(data_ + pos, mono.data() + taken, static_cast<std::size_t>(chunk) * sizeof(float));
        pos += chunk;
        taken += chunk;
    }
    // Wrapping here too keeps a looping position below frames_: with 100 frames, writing 20 at 80
    // publishes 0. Without looping it stays at 100, which is what full() tests.
    if (loop_ && pos >= frames_) pos = 0;
    // Stored after the copies, so a reader that acquires this position also sees the samples below
    // it.
    position_.store(pos, std::memory_order_release);
    return taken;
}

}  // namespace engine
