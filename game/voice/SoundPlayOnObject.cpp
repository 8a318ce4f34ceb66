/*
 * Plays a clip from a numbered list through one audio source and switches effect objects by
 * number. OnEnable finds the source and may start the sound; PlaySound adds the configured delay
 * and hands over to PlaySoundDirect, which does the checks.
 */
#include "game/voice/SoundPlayOnObject.h"

#include "engine/components/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/voice/SoundManager.h"

using namespace engine;

void SoundPlayOnObject::OnEnable() {
    // Done before the play below, because PlaySoundDirect does nothing without a source; one that
    // is already set is kept.
    if (!SrcAudio) SrcAudio = GetComponent<AudioSource>();
    if (clips.size() == 1) PlaySound(0);
}

void SoundPlayOnObject::PlaySound(int i) { PlaySoundDirect(i, Timer); }

void SoundPlayOnObject::PlaySoundDirect(int i, float delay) {
    if (SoundManager::SoundBool || !SrcAudio) return;
    if (i < 0 || static_cast<std::size_t>(i) >= clips.size()) return;  // a bad number plays nothing
    SrcAudio->setClip(clips[static_cast<std::size_t>(i)].asset);
    SrcAudio->PlayDelayed(delay);
}

void SoundPlayOnObject::EnablePart(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= Particles.size()) return;
    // Despite the name this flips the object's own active flag, so a second call with the same
    // number switches the effect off again.
    if (GameObject* p = Particles[static_cast<std::size_t>(i)]) p->SetActive(!p->activeSelf());
}

void SoundPlayOnObject::DisableAllParticles() {
    for (GameObject* p : Particles)
        if (p) p->SetActive(false);
}

void SoundPlayOnObject::Register(ClassBuilder<SoundPlayOnObject>& b) {
    b.field("SrcAudio", &SoundPlayOnObject::SrcAudio);
    b.field("clips", &SoundPlayOnObject::clips);
    b.field("Particles", &SoundPlayOnObject::Particles);
    b.field("Timer", &SoundPlayOnObject::Timer);
    b.op("PlaySound", &SoundPlayOnObject::PlaySound);
    b.op("PlaySoundDirect", &SoundPlayOnObject::PlaySoundDirect);
    b.op("EnablePart", &SoundPlayOnObject::EnablePart);
    b.op("DisableAllParticles", &SoundPlayOnObject::DisableAllParticles);
}
ZUZU_REGISTER_COMPONENT(SoundPlayOnObject)
