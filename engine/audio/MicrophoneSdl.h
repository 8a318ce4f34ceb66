#pragma once
// The player's microphone: an SDL2 capture device (SDL_OpenAudioDevice with iscapture = 1),
// mono float at the asked rate (SDL converts from what the hardware gives).
// Threads: SDL's capture callback writes straight into the recording buffer (a single-producer
// ring, see MicrophoneBuffer.h) and publishes the position; it takes no lock and allocates
// nothing, so it never waits on the game, and the game never waits on it.
// Caps: SDL converts any rate, so every device reports 8000..48000.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/audio/MicrophoneBuffer.h"

namespace engine {

class SdlMicrophone final : public Microphone {
public:
    static constexpr int kMinRate = 8000, kMaxRate = 48000;

    // Initialises SDL's audio subsystem; ok() is false when that fails (then no devices).
    SdlMicrophone();
    ~SdlMicrophone() override;
    bool ok() const { return ok_; }

    std::vector<std::string> devices() const override;
    MicrophoneCaps deviceCaps(const std::string& device) const override;
    AudioClipPtr start(const std::string& device, bool loop, int lengthSec, int frequency) override;
    long position(const std::string& device) override;
    bool isRecording(const std::string& device) override;
    void end(const std::string& device) override;

private:
    static void callback(void* self, Uint8* stream, int len);

    bool ok_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::string deviceName_;
    std::unique_ptr<MicrophoneBuffer> buffer_;
    std::unique_ptr<MicrophoneBuffer> spare_;  // the last recording's, for reuse
};

}  // namespace engine
