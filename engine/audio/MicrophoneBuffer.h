#pragma once
// The clip a recording fills, with its published write position: shared by both microphone
// backends. One writer (the capture thread, or the main thread for the file device) calls
// write(); any thread may call position(). Frames below the published position are complete.
#include <atomic>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

namespace engine {

class MicrophoneBuffer {
public:
    // nullptr when the size is out of range (see Microphone::kMaxBufferFrames).
    static std::unique_ptr<MicrophoneBuffer> create(std::string name, int frequency, int lengthSec, bool loop);
    // The same, but takes over `spare` (a buffer of an ended recording) when it has the same
    // rate and length and nobody else holds its clip any more: a 600 s buffer costs ~50 ms to
    // allocate and zero, which the listen-and-repeat loop would pay at every new recording.
    // A recycled buffer starts at position 0; frames at or above the position may still hold the
    // earlier recording (readers only ever read below the position).
    static std::unique_ptr<MicrophoneBuffer> recycle(std::unique_ptr<MicrophoneBuffer> spare, std::string name,
                                                     int frequency, int lengthSec, bool loop);

    AudioClipPtr clip() const { return clip_; }
    long frames() const { return frames_; }
    bool loop() const { return loop_; }
    // Appends mono frames at the write position; wraps when looping, else drops what does not fit.
    // Returns the frames taken.
    long write(std::span<const float> mono);
    long position() const { return position_.load(std::memory_order_acquire); }
    bool full() const { return !loop_ && position() >= frames_; }

private:
    MicrophoneBuffer() = default;
    std::shared_ptr<AudioClip> clip_;  // samples sized once, never resized
    float* data_ = nullptr;            // clip_->samples.data()
    long frames_ = 0;
    bool loop_ = false;
    std::atomic<long> position_{0};
};

}  // namespace engine
