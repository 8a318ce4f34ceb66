#include "game/services/NativeBridgeSetup.h"

#include "engine/native/NativeSetup.h"
#include "engine/platform/GameHost.h"

namespace zuzu {

void installNativeBridge(engine::GameHost& host, engine::Engine& engine) {
    auto settings = engine::DesktopStandInSettings::parse(host.config().setting("video-ready"),
                                                          host.config().setting("video-seconds"));
    settings.opensLinks = !host.config().headless;
    // The native part answers by naming the bridge's operations.
    settings.answers = {"Ads", "SetVideoTrue", "VideoEndedGood", "NoExitPanelAd"};
    engine::installDesktopNative(engine, settings);
}

}  // namespace zuzu
