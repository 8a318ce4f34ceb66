#include "engine/audio/SdlAudioDevice.h"

#include <cstring>

#include <SDL.h>

#include "engine/audio/AlsaQuiet.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace engine {

SdlAudioDevice::SdlAudioDevice(int bufferFrames) : bufferFrames_(bufferFrames > 0 ? bufferFrames : 1024) {}

SdlAudioDevice::~SdlAudioDevice() { stop(); }

void SdlAudioDevice::callback(void* self, std::uint8_t* stream, int bytes) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    // A stereo float frame is 8 bytes, so 8192 bytes ask for 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    device->mixer_->render(reinterpret_cast<float*>(stream), frames);
}

bool SdlAudioDevice::start(AudioMixer& mixer) {
    stop();
    quietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn("audio: no output device (", SDL_GetError(), "); the game runs silently");
        return false;
    }
    subsystem_ = true;
    mixer_ = &mixer;
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(bufferFrames_);
    want.callback = &SdlAudioDevice::callback;
    want.userdata = this;
    // No changes allowed: SDL converts for us, so the mixer always renders float stereo at its rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        log::warn("audio: no output device (", SDL_GetError(), "); the game runs silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        mixer_ = nullptr;
        return false;
    }
    log::info("audio: output on '", SDL_GetCurrentAudioDriver(), "' at ", have.freq, " Hz, ", have.samples,
              "-frame buffer");
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioDevice::setPaused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::stop() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // waits for a running callback to return
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    // Cleared only after the close above, when no callback can still be rendering from it.
    mixer_ = nullptr;
}

}  // namespace engine
