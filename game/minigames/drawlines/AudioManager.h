#pragma once
// The puzzle's effect clips, played by name through one effect source.
#include <string>

#include "engine/components/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

class AudioManager : public engine::Component {
public:
    static inline AudioManager* instance = nullptr;
    engine::AssetRef<engine::AudioClip> Klik, Completed, GameOver, Swipe, Loptice, BackZvuk;
    engine::AudioSource* Source = nullptr;  // the effect source (the manager's SoundEffect)

    // Plays "Klik", "Completed", "GameOver", "Swipe", "Loptice" or "BackZvuk".
    void AudioEffects(std::string clip);

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<AudioManager>& b);
};
