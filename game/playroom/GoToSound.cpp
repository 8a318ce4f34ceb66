#include "game/playroom/GoToSound.h"

#include "game/playroom/PlayRoomManager.h"

void GoToSound::OnTouchUpAsButton(const engine::Touch&) { Click(); }

void GoToSound::Click() {
    if (PlayRoomManager::instance) PlayRoomManager::instance->TryDoor("SoundRoom");
}

void GoToSound::Register(engine::ClassBuilder<GoToSound>& b) { b.op("Click", &GoToSound::Click); }

ZUZU_REGISTER_COMPONENT(GoToSound)
