#include "game/home/ZSound.h"

#include "engine/components/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/home/ArrangManager.h"
#include "game/services/GameSounds.h"
#include "game/voice/SoundManager.h"

using namespace engine;

void ZSound::Awake() {
    if (!_audioSrc) _audioSrc = GetComponent<AudioSource>();
}

void ZSound::playClip(const AssetRef<AudioClip>& clip) {
    // SoundBool is true when the game is muted, so true stops playback here, as does a missing
    // source or clip.
    if (SoundManager::SoundBool || !_audioSrc || !clip.asset) return;
    _audioSrc->setClip(clip.asset);
    _audioSrc->setVolume(kClipVolume);
    _audioSrc->Play();
}

void ZSound::SoundClick1() { playClip(snd1); }
void ZSound::SoundClick2() { playClip(snd2); }

void ZSound::SoundClickUI(int i) {
    if (ArrangManager::CheckPanels()) return;
    gamesounds::clickNumber(i);
}

void ZSound::Register(ClassBuilder<ZSound>& b) {
    b.field("snd1", &ZSound::snd1);
    b.field("snd2", &ZSound::snd2);
    b.field("_audioSrc", &ZSound::_audioSrc);
    b.op("SoundClick1", &ZSound::SoundClick1);
    b.op("SoundClick2", &ZSound::SoundClick2);
    b.op("SoundClickUI", &ZSound::SoundClickUI);
}

ZUZU_REGISTER_COMPONENT(ZSound)
