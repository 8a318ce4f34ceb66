/*
 * Hands the engine's queued native messages to the game on each Update, or does nothing when no
 * inbox service is installed.
 */
#include "engine/native/NativeInboxPump.h"

#include "engine/native/NativeInbox.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"

namespace engine {

void NativeInboxPump::Update() {
    if (auto* inbox = engine().services().get<NativeInbox>()) inbox->deliverPending(engine());
}

void NativeInboxPump::Register(ClassBuilder<NativeInboxPump>&) {}

}  // namespace engine
