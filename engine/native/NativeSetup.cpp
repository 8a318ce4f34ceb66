#include "engine/native/NativeSetup.h"

#include <memory>

#include "engine/native/NativeBitmaps.h"
#include "engine/native/NativeInboxPump.h"
#include "engine/native/NativeVideoOverlay.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"

namespace engine {

void registerNativeComponents() {
    // These statics last for the whole process, not for one engine, so a second engine finds the
    // classes already registered.
    static bool done = false;
    if (done) return;
    done = true;
    static AutoRegisterComponent<NativeInboxPump> pump("NativeInboxPump");
    static AutoRegisterComponent<NativeVideoOverlay> overlay("NativeVideoOverlay");
    static AutoRegisterComponent<NativeVideoCloseButton> close("NativeVideoCloseButton");
}

NativeInbox& installNativeInbox(Engine& engine) {
    registerNativeComponents();
    // A repeat call ends here, which keeps the engine to one pump and leaves messages already
    // queued in place.
    if (auto* inbox = engine.services().get<NativeInbox>()) return *inbox;
    NativeInbox* inbox = engine.services().set(std::make_shared<NativeInbox>(&engine));
    // The bitmaps that native calls pass by handle (the gallery's pictures).
    engine.services().set(std::make_shared<NativeBitmaps>());
    // The pump is created by its class name, so registerNativeComponents must have run before this
    // line.
    engine.scenes().persistentScene().CreateObject("NativeInbox")->AddComponent("NativeInboxPump");
    return *inbox;
}

DesktopNativeStandIn& installDesktopNative(Engine& engine, DesktopStandInSettings settings) {
    NativeInbox& inbox = installNativeInbox(engine);
    auto standIn = std::make_shared<DesktopNativeStandIn>(engine, inbox, std::move(settings));
    DesktopNativeStandIn* raw = standIn.get();
    engine.services().set(standIn);  // found as itself (platform hooks)
    engine.services().set<NativeTransport>(std::shared_ptr<NativeTransport>(standIn, raw));  // and as the transport
    return *raw;
}

RecordingTransport& installRecordingNative(Engine& engine) {
    NativeInbox& inbox = installNativeInbox(engine);
    auto t = std::make_shared<RecordingTransport>(&inbox);
    RecordingTransport* raw = t.get();
    engine.services().set(t);
    engine.services().set<NativeTransport>(std::shared_ptr<NativeTransport>(t, raw));
    return *raw;
}

}  // namespace engine
