#pragma once
// The game's sound keeper for the whole run: the global mute ("SoundOnOff"), the source for
// interface sounds, the source for scene music with its fade, and the volumes of the two
// mixers the game drives. The first one created wins and survives scene loads; a later one
// (the home scene loaded again) destroys its own object.
//
// The two mixers are branches of the engine's one mixer (content/audio/mixer.json). Each
// mixer's own "MasterVolume" is the exposed parameter named in `UIMixer` / `CharMixer`:
// "UIVolume" (group UI: interface sounds and music) and "CharVolume" (group Char: the pet's
// voice and sounds). The mixer's overall "MasterVolume" (group Master) is the whole output and
// is left to the player's system; muting the game silences the UI branch only, and the pet is
// kept quiet by the mute flag in the voice code, as the two mixers were separate outputs.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class AudioMixer;
}  // namespace engine

class SoundManager : public engine::Component {
public:
    static inline SoundManager* Instance = nullptr;
    static inline bool SoundBool = false;  // true = all sound muted (from "SoundOnOff")
    static void setSoundBool(bool v) { SoundBool = v; }
    static inline bool IsPlay = false;  // music wanted: it fades in while set, out while clear

    static constexpr float kMutedDb = -80.0f;
    static constexpr float kOpenDb = 0.0f;
    static constexpr float kMusicVolume = 0.8f;       // where the music fade-in stops, 0..1
    static constexpr float kFadeInPerSecond = 1.0f;   // 0 -> 0.8 in 0.8 s
    static constexpr float kFadeOutPerSecond = 2.0f;  // 0.8 -> 0 in 0.4 s

    std::string UIMixer = "UIVolume";           // exposed parameter: the interface mixer's volume, dB
    std::string CharMixer = "CharVolume";       // exposed parameter: the pet's mixer volume, dB
    engine::AudioSource* UISource = nullptr;    // interface sounds; may be null
    engine::AudioSource* SceneSound = nullptr;  // music; may be null

    void CheckSoundState();
    void PlayUI(engine::AudioClipPtr clip, float delay);
    void PLaySceneMusic(engine::AudioClipPtr clip, bool play);
    void CheckCharSound();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<SoundManager>& b);

private:
    engine::AudioMixer* mixer() const;
    bool duplicate_ = false;
};
