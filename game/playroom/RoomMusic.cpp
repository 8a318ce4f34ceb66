#include "game/playroom/RoomMusic.h"

#include <algorithm>

#include "engine/components/AudioSource.h"
#include "game/voice/SoundManager.h"

namespace roommusic {

void start(engine::AudioSource* music) {
    if (!music || SoundManager::SoundBool) return;
    music->setVolume(0);
    music->setLoop(true);
    music->Play();
}

void fadeIn(engine::AudioSource* music, float dt) {
    if (!music || SoundManager::SoundBool || music->volume >= kVolume) return;
    music->setVolume(std::min(kVolume, music->volume + dt));
}

}  // namespace roommusic
