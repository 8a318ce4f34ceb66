#include "app/AppSetup.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/clock/WallClock.h"
#include "engine/components/AudioSetup.h"
#include "engine/platform/GameHost.h"
#include "engine/platform/MicrophoneInstaller.h"
#include "engine/scene/Engine.h"
#include "engine/store/Store.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/UiModule.h"
#include "game/core/BeautyValueManager.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/HappinesManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/TimeManager.h"
#include "game/core/WcValueManager.h"
#include "game/notify/ReminderSchedule.h"
#include "game/services/CoinLog.h"
#include "game/services/NativeBridgeSetup.h"
#include "game/settings/PlayerComfort.h"
#include "game/settings/SettingsManager.h"

namespace zuzu {

void setUpHost(engine::GameHost& host) {
    host.addInstaller([](engine::GameHost&, engine::Engine&) { engine::registerUiComponents(); });
    host.addInstaller([](engine::GameHost& h, engine::Engine& e) { zuzu::installNativeBridge(h, e); });
    host.addInstaller([](engine::GameHost&, engine::Engine& e) { zuzu::installCoinLog(e); });
    auto audio = std::make_shared<engine::AudioSetup>();
    host.addInstaller([audio](engine::GameHost& h, engine::Engine& e) {
        audio->install(e, {h.config().contentDir, h.config().headless, h.config().setting("audio-out")});
    });
    host.addPauseHook([audio](bool paused) { audio->setPaused(paused); });
    host.addInstaller([](engine::GameHost& h, engine::Engine& e) { engine::installMicrophone(h, e); });
    host.addInstaller([](engine::GameHost& h, engine::Engine& e) { zuzu::answerMicrophonePermission(h, e); });
    // The desktop's reminders: the game starting means the player is back, so nothing pending
    // is shown; quitting leaves the due times for `zuzu --remind`.
    host.addInstaller([](engine::GameHost&, engine::Engine& e) { reminders::cancelAll(e.store()); });
    // The player's comfort settings as stored, and keyboard focus held inside the house's
    // modal panels.
    host.addInstaller([](engine::GameHost& h, engine::Engine& e) {
        comfort::applyStored(e);
        if (auto* focus = h.keyboardFocus()) focus->setTrapClass("ModalPanel");
    });
    // M mutes and unmutes everywhere but while a name is being typed.
    host.addFrameHook([](engine::GameHost&, engine::Engine& e) {
        if (!e.input().textFocus && e.input().keyPressed('m')) SettingsManager::ToggleMute();
    });
    host.addQuitHook([](engine::GameHost& h) { reminders::scheduleAtQuit(h.store(), h.clock().utcNowTicks()); });
}

}  // namespace zuzu

namespace zuzu {

int runHeadless(engine::GameHost& host) {
    // A new game begins with the age picker, the naming and the tutorial, all of which wait for
    // a player; headless and unscripted it would sit on the splash printing empty meters.
    if (host.store().getInt("firstlaunchh", 0) == 0) {
        std::fprintf(stderr,
                     "zuzu: this save has not played its first launch yet (the age picker, naming the pet and the\n"
                     "tutorial). Play it in the window (without --headless), or drive it with --script FILE;\n"
                     "after that, --headless runs the game and prints its meters.\n");
        return 1;
    }
    host.boot();
    if (!host.launch()) return 1;
    auto next = std::chrono::steady_clock::now();
    double printedAt = -60;
    while (host.engine()) {
        host.frame();
        if (!host.engine()) break;
        double t = host.engine()->time().time;
        // The meters hold their values once the house's clock has caught up with the time away;
        // before that (the splash) there is nothing true to print.
        if (TimeManager::instance && TimeManager::instance->onfocusenter && t - printedAt >= 60) {
            printedAt = t;
            std::printf("[%6.0f s] happiness %5.1f  hunger %5.1f  toilet %5.1f  sleep %5.1f  beauty %5.1f\n", t,
                        HappinesManager::value, KitchenHangryManager::value, WcValueManager::value,
                        BedroomSleepManager::value, BeautyValueManager::value);
            std::fflush(stdout);
        }
        next += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(next);
    }
    return 0;
}

}  // namespace zuzu
