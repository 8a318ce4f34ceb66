#include "game/playroom/GoToCatch.h"

#include "game/playroom/PlayRoomManager.h"

void GoToCatch::OnTouchUpAsButton(const engine::Touch&) { Click(); }

void GoToCatch::Click() {
    if (PlayRoomManager::instance) PlayRoomManager::instance->TryDoor("CatchRoom");
}

void GoToCatch::Register(engine::ClassBuilder<GoToCatch>& b) { b.op("Click", &GoToCatch::Click); }

ZUZU_REGISTER_COMPONENT(GoToCatch)
