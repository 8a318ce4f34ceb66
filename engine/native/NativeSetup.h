#pragma once
// Installing the native bridge into an engine: the inbox (a service, with its pump on an
// object of the persistent scene, created first so it updates first) and a transport (the
// desktop stand-in, or the recording one for tests), installed as the engine's
// NativeTransport service. Call at each boot, before the first scene loads.
#include "engine/native/DesktopNativeStandIn.h"
#include "engine/native/NativeInbox.h"
#include "engine/native/RecordingTransport.h"

namespace engine {

class Engine;

// Registers the module's component classes (idempotent).
void registerNativeComponents();
// The engine's inbox, installing it and its pump when absent.
NativeInbox& installNativeInbox(Engine& engine);
DesktopNativeStandIn& installDesktopNative(Engine& engine, DesktopStandInSettings settings);
RecordingTransport& installRecordingNative(Engine& engine);

}  // namespace engine
