#pragma once
// Puts the desktop stand-in for the native part into each boot of the game, with the
// settings the app passes ("video-ready", "video-seconds"). Headless runs open no links.
namespace engine {
class GameHost;
class Engine;
}  // namespace engine

namespace zuzu {
void installNativeBridge(engine::GameHost& host, engine::Engine& engine);
// The desktop's answer to the microphone permission, as the phone answers once a run: granted
// when the run has a microphone (a capture device or --mic-file). Without one there is nothing
// to grant or refuse, and no answer is sent, so the player's setting stays as it is. Install it
// after the microphone.
void answerMicrophonePermission(engine::GameHost& host, engine::Engine& engine);
}
