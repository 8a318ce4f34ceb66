#include "game/minigames/drawlines/AudioManager.h"

using namespace engine;

void AudioManager::Awake() {
    if (!instance) instance = this;
}

void AudioManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AudioManager::AudioEffects(std::string clip) {
    const AssetRef<AudioClip>* c = clip == "Klik"        ? &Klik
                                   : clip == "Completed" ? &Completed
                                   : clip == "GameOver"  ? &GameOver
                                   : clip == "Swipe"     ? &Swipe
                                   : clip == "Loptice"   ? &Loptice
                                   : clip == "BackZvuk"  ? &BackZvuk
                                                         : nullptr;
    if (!c || !c->asset || !Source) return;
    Source->setClip(c->asset);
    Source->Play();
}

void AudioManager::Register(ClassBuilder<AudioManager>& b) {
    b.staticField("instance", &AudioManager::instance);
    b.field("Klik", &AudioManager::Klik);
    b.field("Completed", &AudioManager::Completed);
    b.field("GameOver", &AudioManager::GameOver);
    b.field("Swipe", &AudioManager::Swipe);
    b.field("Loptice", &AudioManager::Loptice);
    b.field("BackZvuk", &AudioManager::BackZvuk);
    b.field("Source", &AudioManager::Source);
    b.op("AudioEffects", &AudioManager::AudioEffects);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(AudioManager)
