#include "game/settings/PlayerComfort.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/platform/FramePacing.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/scene/Services.h"
#include "engine/ui/Text.h"
#include "game/settings/SettingsKeys.h"
#include "game/voice/PetCaption.h"
#include "game/voice/SoundManager.h"
#include "game/voice/VoiceKeys.h"

namespace PlayerPrefs = engine::PlayerPrefs;

namespace comfort {

namespace {
constexpr float kMutedDb = -80.0f, kOpenDb = 0.0f;

void applyTextSize(int size) { engine::Text::sizeScale = kTextScale[std::clamp(size, 0, kTextSizes - 1)]; }

void applyMaxFps(int fps) {
    if (!engine::Engine::hasCurrent()) return;
    if (auto* pacing = engine::Engine::current().services().get<engine::FramePacing>(); pacing && pacing->setMaxFps)
        pacing->setMaxFps(fps);
}

bool validFps(int fps) {
    return std::find(std::begin(kFpsChoices), std::end(kFpsChoices), fps) != std::end(kFpsChoices);
}
}  // namespace

void applyStored(engine::Engine&) {
    applyTextSize(textSize());
    PetCaption::setEnabled(captions());
    applyMaxFps(maxFps());
}

int textSize() { return std::clamp(PlayerPrefs::GetInt(keys::kTextSize, 0), 0, kTextSizes - 1); }

void setTextSize(int size) {
    size = std::clamp(size, 0, kTextSizes - 1);
    PlayerPrefs::SetInt(keys::kTextSize, size);
    PlayerPrefs::Save();
    applyTextSize(size);
}

bool captions() { return PlayerPrefs::GetInt(keys::kCaptions, 0) != 0; }

void setCaptions(bool on) {
    PlayerPrefs::SetInt(keys::kCaptions, on ? 1 : 0);
    PlayerPrefs::Save();
    PetCaption::setEnabled(on);
    if (!on) PetCaption::hide();
}

int maxFps() {
    const int fps = PlayerPrefs::GetInt(keys::kMaxFps, 0);
    return validFps(fps) ? fps : 0;
}

void setMaxFps(int fps) {
    if (!validFps(fps)) {
        engine::log::warn("frame rate: ", fps, " is not one of 30, 60 or 0 (the display's); nothing changed");
        return;
    }
    PlayerPrefs::SetInt(keys::kMaxFps, fps);
    PlayerPrefs::Save();
    applyMaxFps(fps);
}

bool muted() { return PlayerPrefs::GetInt(keys::kSoundOnOff, 0) != 0; }

bool toggleMute() {
    const bool mute = !muted();
    PlayerPrefs::SetInt(keys::kSoundOnOff, mute ? 1 : 0);
    PlayerPrefs::Save();
    SoundManager::setSoundBool(mute);
    if (engine::Engine::hasCurrent())
        if (auto* m = engine::Engine::current().services().get<engine::AudioMixer>())
            m->setFloat("MasterVolume", mute ? kMutedDb : kOpenDb);
    return mute;
}

}  // namespace comfort
