#include "game/services/NativeBridgeSetup.h"

#include "engine/audio/Microphone.h"
#include "engine/native/NativeSetup.h"
#include "engine/native/PicturesFolder.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Services.h"

namespace zuzu {

namespace {
constexpr std::string_view kGamePage = "https://zuzu.example/";
}

std::filesystem::path galleryFolder(const engine::HostConfig& config) {
    if (auto dir = config.setting("pictures-dir")) return *dir;
    // A headless run (a test, a script) keeps every file it writes in its data folder.
    if (config.headless) return config.dataDir / "Pictures" / "Zuzu";
    std::filesystem::path pictures = engine::userPicturesDir();
    return pictures.empty() ? pictures : pictures / "Zuzu";
}

void installNativeBridge(engine::GameHost& host, engine::Engine& engine) {
    auto settings = engine::DesktopStandInSettings::parse(host.config().setting("video-ready"),
                                                          host.config().setting("video-seconds"));
    settings.opensLinks = !host.config().headless;
    // The native part answers by naming the bridge's operations.
    settings.answers = {"Ads",           "SetVideoTrue",        "VideoEndedGood",
                        "NoExitPanelAd", "PremisijeZaTalkinga", "GivePremissionToRecordAudioFromAS"};
    settings.galleryDir = galleryFolder(host.config());
    // The video screen in the game's own look and the player's language.
    settings.videoLook = {.titleKey = "video_screen_title",
                          .noticeKey = "video_closed_no_reward",
                          .screenSprite = "video_screen",
                          .closeSprite = "video_close"};
    // The rating request opens the game's own page on the desktop, where there is no store.
    settings.rateUrl = host.config().setting("rate-url").value_or(std::string(kGamePage));
    engine::installDesktopNative(engine, settings);
    // The receiver of those answers lives for the whole run, not in one scene: a video reward,
    // the availability answers and the rate timer must reach it in the play room, the hub and
    // the mini games as in the house, and a game started directly has it as well. Its rewards
    // go to the owning screen's component in whichever scene is loaded.
    engine.scenes().persistentScene().CreateObject("NativeBridge")->AddComponent("Ads");
}

void answerMicrophonePermission(engine::GameHost&, engine::Engine& engine) {
    auto* standIn = engine.services().get<engine::DesktopNativeStandIn>();
    auto* mic = engine.services().get<engine::Microphone>();
    if (standIn && mic && !mic->devices().empty()) standIn->answerMicrophonePermission(true);
}

}  // namespace zuzu
