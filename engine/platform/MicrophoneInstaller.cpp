/*
 * Picks at most one microphone for the engine and registers it as the Microphone service.
 */
#include "engine/platform/MicrophoneInstaller.h"

#include <memory>

#include "engine/audio/Microphone.h"
#include "engine/audio/MicrophoneFile.h"
#include "engine/audio/MicrophoneSdl.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"

namespace engine {

void installMicrophone(GameHost& host, Engine& engine) {
    std::shared_ptr<Microphone> mic;
    if (auto file = host.config().setting("mic-file")) {
        Engine* e = &engine;
        // The time is read at each call through a bare pointer, so the engine must outlive those
        // calls.
        mic = std::make_shared<FileMicrophone>(*file, [e] { return e->time().unscaledTime; });
    } else if (!host.config().headless) {
        auto sdl = std::make_shared<SdlMicrophone>();
        // A device that is not ok is dropped, and no service is set.
        if (sdl->ok()) mic = std::move(sdl);
    }
    if (mic) engine.services().set<Microphone>(mic);
}

}  // namespace engine
