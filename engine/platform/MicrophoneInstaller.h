#pragma once
// Installs the microphone service at boot (app/AppSetup.cpp adds it as an installer).
// The setting "mic-file" (a WAV path; the runner's --mic-file) gives the file-fed microphone,
// heard in frame time (the engine's real-time frame clock, so a paused game still hears).
// Otherwise a window run gets the SDL capture device and a headless run gets no microphone at
// all, which is the game's no-microphone path. It lives here rather than beside the
// microphones because it reads the host's settings: the audio module sits below the scene and
// platform modules and must not reach up to them.
namespace engine {

class GameHost;
class Engine;

void installMicrophone(GameHost& host, Engine& engine);

}  // namespace engine
