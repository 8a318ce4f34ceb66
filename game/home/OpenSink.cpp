/*
 * Turns a tap, or RoomManager's OpenSinkx, into one request for the SinkRoom scene.
 */
#include "game/home/OpenSink.h"

#include "game/home/CareRoomEntry.h"

void OpenSink::Awake() {
    if (!instance) instance = this;
}

void OpenSink::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void OpenSink::Click() {
    // A refused tap returns before the guard is set, so the next tap can try again at once.
    if (careroom::refused() || click) return;
    careroom::open("SinkRoom");
    click = true;
    Invoke("ClearClick", 0.5f);
}

void OpenSink::Register(engine::ClassBuilder<OpenSink>& b) {
    b.field("click", &OpenSink::click);
    b.op("Click", &OpenSink::Click);
    b.op("ClearClick", &OpenSink::ClearClick);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(OpenSink)
