#include "game/minigames/tictactoe/playSnd.h"

#include "engine/components/AudioSource.h"

using namespace engine;

void playSnd::Awake() {
    if (!source) source = gameObject()->GetComponent<AudioSource>();
}

void playSnd::playClickSns() {
    if (!source || !clip) return;
    source->setClip(clip.asset);
    source->Play();
}

void playSnd::Register(ClassBuilder<playSnd>& b) {
    b.field("source", &playSnd::source);
    b.field("clip", &playSnd::clip);
    b.op("playClickSns", &playSnd::playClickSns);
}

ZUZU_REGISTER_COMPONENT(playSnd)
