#pragma once
// The desktop's sound output: an SDL2 playback device in 32-bit float stereo at the mixer's
// rate, whose callback (SDL's audio thread) calls AudioMixer::render. When no device can be
// opened (CI, no sound card, SDL_AUDIODRIVER naming nothing usable) it logs one line and acts
// as a null device: start() returns false and nothing else happens.
// The device owns SDL's audio subsystem reference (SDL_InitSubSystem / SDL_QuitSubSystem), so it
// works whether or not the rest of SDL is initialised.
#include <cstdint>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice final : public AudioDevice {
public:
    // `bufferFrames`: the device buffer asked for (SDL may pick another size); 1024 at 48 kHz is
    // about 21 ms, small enough for taps to feel immediate.
    explicit SdlAudioDevice(int bufferFrames = 1024);
    ~SdlAudioDevice() override;

    bool start(AudioMixer& mixer) override;
    void stop() override;
    bool isAudible() const override { return device_ != 0; }
    void setPaused(bool paused) override;

private:
    static void callback(void* self, std::uint8_t* stream, int bytes);

    int bufferFrames_;
    std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 = none
    bool subsystem_ = false;
    AudioMixer* mixer_ = nullptr;
};

}  // namespace engine
