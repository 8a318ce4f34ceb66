#pragma once
// A pitch shift that keeps duration (SoundTouch: setPitch(ratio), tempo 1), applied to a mixer
// group's stereo signal in place, block by block. It gives the pet's repeated voice its pitch.
//
// Latency: SoundTouch gathers input and releases output in bursts of one processing sequence.
// To turn that into a steady stream without gaps, the effect delays its output by a fixed
// `latencyFrames()` (SoundTouch's initial latency plus one output sequence plus one block, fixed
// when a sound starts through an idle effect): it pre-fills its output queue with that much
// silence and then passes SoundTouch's output through the queue. Nothing is dropped, so a sound
// comes out whole, the same length, shifted later by latencyFrames().
// Tail: when the group's input stops, the effect keeps feeding SoundTouch silence until the last
// sound has fully come out (latency plus a margin), then clears itself and goes idle (no CPU).
// An idle effect passes its (silent) input through untouched.
//
// Window ("FFTShifter", 256-4096 samples at the effect's rate) maps onto SoundTouch's
// time-stretch settings as a splice length of twice the window's duration:
//   sequence   = clamp(2000 x window / rate, 10, 200) ms   (1024 at 48 kHz -> 43 ms, near
//                SoundTouch's own choice for speech; 256 -> 10.7 ms; 4096 -> 171 ms)
//   seekWindow = clamp(0.375 x sequence, 4, 40) ms          (SoundTouch's default proportion)
//   overlap    = clamp(0.2 x sequence, 2, sequence / 2) ms
// Short windows follow fast pitch changes but sound grainy; long ones are smoother and later.
// A window change is applied when the effect is idle (at the next sound), because changing the
// splice length mid-sound changes the latency and would click; a ratio change applies at once
// (SoundTouch glides through it).
#include <memory>
#include <vector>

namespace soundtouch {
class SoundTouch;
}

namespace engine {

class PitchShiftEffect {
public:
    static constexpr float kMinRatio = 0.5f, kMaxRatio = 2.0f;
    static constexpr int kMinWindow = 256, kMaxWindow = 4096;

    PitchShiftEffect(int sampleRate, int maxBlockFrames);
    ~PitchShiftEffect();
    PitchShiftEffect(const PitchShiftEffect&) = delete;
    PitchShiftEffect& operator=(const PitchShiftEffect&) = delete;

    void setRatio(float ratio);  // clamped to 0.5..2.0
    float ratio() const { return ratio_; }
    void setWindow(int samples);  // clamped to 256..4096
    int window() const { return window_; }

    // `stereo` holds `frames` interleaved L/R frames (frames <= maxBlockFrames); `hasInput` says
    // whether anything sounded into the group this block (silence lets an idle effect sleep).
    void process(float* stereo, int frames, bool hasInput);
    bool isActive() const { return active_; }
    int latencyFrames() const { return latency_; }
    int underflowFrames() const { return underflow_; }  // frames padded with silence, for tests

private:
    void applyWindow();
    void activate();

    std::unique_ptr<soundtouch::SoundTouch> touch_;
    int sampleRate_;
    int maxBlock_;
    float ratio_ = 1.0f;
    int window_ = 1024;
    bool windowPending_ = true;
    bool active_ = false;
    int latency_ = 0;     // frames of output delay, fixed while active
    long silentRun_ = 0;  // frames of silent input since the last sound
    int underflow_ = 0;
    std::vector<float> queue_;   // output queue, interleaved stereo, read from queueHead_
    std::size_t queueHead_ = 0;  // index (in floats) of the next frame to hand out
    std::vector<float> scratch_;
};

}  // namespace engine
