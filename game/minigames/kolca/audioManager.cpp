#include "game/minigames/kolca/audioManager.h"

#include "engine/components/AudioSource.h"

using namespace engine;

void audioManager::Awake() {
    if (!instance) instance = this;
}

void audioManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void audioManager::applyPitch() {
    if (Muzika) Muzika->setPitch(pitchSnd);
}

void audioManager::Stop() {
    if (Muzika) Muzika->Stop();
}

void audioManager::Boom1() {
    if (!Boom) return;
    Boom->setPitch(1);
    Boom->setLoop(false);
    Boom->Play();
}

void audioManager::Register(ClassBuilder<audioManager>& b) {
    b.staticField("instance", &audioManager::instance);
    b.staticField("pitchSnd", &audioManager::pitchSnd);
    b.field("Muzika", &audioManager::Muzika);
    b.field("Boom", &audioManager::Boom);
    b.op("applyPitch", &audioManager::applyPitch);
    b.op("Stop", &audioManager::Stop);
    b.op("Boom1", &audioManager::Boom1);
    b.reset([] {
        instance = nullptr;
        pitchSnd = kStartPitch;
    });
}

ZUZU_REGISTER_COMPONENT(audioManager)
