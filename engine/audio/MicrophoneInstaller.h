#pragma once
// Installs the microphone service at boot (app/AppSetup.cpp adds it as an installer).
// The setting "mic-file" (a WAV path; the runner's --mic-file) gives the file-fed microphone,
// heard in frame time (the engine's real-time frame clock, so a paused game still hears).
// Otherwise a window run gets the SDL capture device and a headless run gets no microphone at
// all, which is the game's no-microphone path. Header-only, because the audio module sits
// below the scene and platform modules this glue needs.
#include <memory>

#include "engine/audio/Microphone.h"
#include "engine/audio/MicrophoneFile.h"
#include "engine/audio/MicrophoneSdl.h"
#include "engine/platform/GameHost.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"

namespace engine {

inline void installMicrophone(GameHost& host, Engine& engine) {
    std::shared_ptr<Microphone> mic;
    if (auto file = host.config().setting("mic-file")) {
        Engine* e = &engine;
        mic = std::make_shared<FileMicrophone>(*file, [e] { return e->time().unscaledTime; });
    } else if (!host.config().headless) {
        auto sdl = std::make_shared<SdlMicrophone>();
        if (sdl->ok()) mic = std::move(sdl);
    }
    if (mic) engine.services().set<Microphone>(mic);
}

}  // namespace engine
