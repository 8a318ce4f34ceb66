#include "engine/audio/MicrophoneSdl.h"

#include <span>

#include "engine/audio/AlsaQuiet.h"
#include "engine/core/Log.h"

namespace engine {

SdlMicrophone::SdlMicrophone() {
    quietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::warn(std::string("Microphone: SDL audio unavailable: ") + SDL_GetError());
        return;
    }
    ok_ = true;
}

SdlMicrophone::~SdlMicrophone() {
    // Closed before the members are destroyed, because the callback writes into buffer_.
    if (device_) SDL_CloseAudioDevice(device_);
    if (ok_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlMicrophone::devices() const {
    std::vector<std::string> out;
    if (!ok_) return out;
    // SDL returns -1 when it cannot list the devices; the loop then adds nothing.
    int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) out.emplace_back(name);
    return out;
}

MicrophoneCaps SdlMicrophone::deviceCaps(const std::string& device) const {
    for (auto& d : devices())
        if (d == device) return {kMinRate, kMaxRate};
    return {};
}

void SdlMicrophone::callback(void* self, Uint8* stream, int len) {
    auto* mic = static_cast<SdlMicrophone*>(self);
    // buffer_ only changes while the device is closed or locked, so reading it here is safe.
    if (!mic->buffer_) return;
    mic->buffer_->write(
        std::span<const float>(reinterpret_cast<const float*>(stream), static_cast<std::size_t>(len) / sizeof(float)));
}

AudioClipPtr SdlMicrophone::start(const std::string& device, bool loop, int lengthSec, int frequency) {
    if (!ok_) return nullptr;
    // Ends whichever device is open, not just the one being asked for.
    end(deviceName_);
    auto buffer = MicrophoneBuffer::recycle(std::move(spare_), "Microphone", frequency, lengthSec, loop);
    if (!buffer) return nullptr;
    SDL_AudioSpec want{}, have{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlMicrophone::callback;
    want.userdata = this;
    // Set before the device opens, since the callback reads it.
    buffer_ = std::move(buffer);
    // The final 0 forbids changes to the format, so the callback can count on mono float whatever
    // the hardware delivers.
    device_ = SDL_OpenAudioDevice(device.c_str(), 1, &want, &have, 0);
    if (!device_) {
        log::warn("Microphone: cannot open \"" + device + "\": " + SDL_GetError());
        // Keeps the allocation for the next attempt.
        spare_ = std::move(buffer_);
        return nullptr;
    }
    deviceName_ = device;
    SDL_PauseAudioDevice(device_, 0);
    return buffer_->clip();
}

long SdlMicrophone::position(const std::string& device) {
    if (!device_ || device != deviceName_ || !buffer_) return 0;
    return buffer_->position();
}

bool SdlMicrophone::isRecording(const std::string& device) {
    // A full, non-looping buffer counts as finished although the device stays open until end().
    return device_ && device == deviceName_ && buffer_ && !buffer_->full();
}

void SdlMicrophone::end(const std::string& device) {
    if (!device_ || device != deviceName_) return;
    SDL_CloseAudioDevice(device_);  // waits for a running callback, so the buffer is free after
    device_ = 0;
    if (buffer_) spare_ = std::move(buffer_);
    // Cleared last: start() passes deviceName_ itself as the argument, so the comparison above
    // needs it intact.
    deviceName_.clear();
}

}  // namespace engine
