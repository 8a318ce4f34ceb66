/*
 * Publishes one SinkManager through a static pointer, the first to wake keeping the place, and
 * returns all three statics to their starting values on reset.
 */
#include "game/care/SinkManager.h"

void SinkManager::Awake() {
    if (!instance) instance = this;
}

void SinkManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void SinkManager::Register(engine::ClassBuilder<SinkManager>& b) {
    b.staticField("IamCleaning", &SinkManager::IamCleaning);
    b.staticField("counteroftutsteps", &SinkManager::counteroftutsteps);
    b.reset([] {
        instance = nullptr;
        IamCleaning = false;
        counteroftutsteps = 0;
    });
}

ZUZU_REGISTER_COMPONENT(SinkManager)
