#include "game/home/RoomManager.h"

void RoomManager::Awake() {
    if (!instance) instance = this;
}

void RoomManager::Start() { isintoilet = false; }

void RoomManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void RoomManager::Register(engine::ClassBuilder<RoomManager>& b) {
    b.staticField("RoomCount", &RoomManager::RoomCount);
    b.staticField("isintoilet", &RoomManager::isintoilet);
    b.staticField("isinbathorsink", &RoomManager::isinbathorsink);
    b.reset([] {
        instance = nullptr;
        RoomCount = 0;
        isintoilet = false;
        isinbathorsink = false;
    });
}

ZUZU_REGISTER_COMPONENT(RoomManager)
