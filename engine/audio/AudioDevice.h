#pragma once
// Where the mixer's output goes. The real device (SdlAudioDevice) pulls the mixer from the
// sound card's callback; the headless one (FrameClockAudioDevice) pulls it as game time
// advances. Game code only starts and stops it; both behave the same when no sound can be made.
namespace engine {

class AudioMixer;

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Begins pulling `mixer` (which must outlive the device or a later stop()). False when no
    // output is possible; the device then stays silent and the game runs on.
    virtual bool start(AudioMixer& mixer) = 0;
    virtual void stop() = 0;
    // True when sound actually reaches an output (a card, or a WAV file).
    virtual bool isAudible() const = 0;
    // Holds the output still (the game stands still without focus) and lets it go on.
    virtual void setPaused(bool paused) { (void)paused; }
};

}  // namespace engine
