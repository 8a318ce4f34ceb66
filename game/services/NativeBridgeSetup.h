#pragma once
// Puts the desktop stand-in for the native part into each boot of the game, with the
// settings the app passes ("video-ready", "video-seconds", "pictures-dir"). Headless runs open
// no links.
#include <filesystem>

namespace engine {
class GameHost;
class Engine;
struct HostConfig;
}  // namespace engine

namespace zuzu {
void installNativeBridge(engine::GameHost& host, engine::Engine& engine);
// Where the stand-in puts the gallery's pictures: the setting "pictures-dir"; else, headless,
// <data folder>/Pictures/Zuzu (a script's files stay in its data folder); else the desktop's
// pictures folder's "Zuzu" ($XDG_PICTURES_DIR, else ~/Pictures). Empty when none is known.
std::filesystem::path galleryFolder(const engine::HostConfig& config);
// The desktop's answer to the microphone permission, as the phone answers once a run: granted
// when the run has a microphone (a capture device or --mic-file). Without one there is nothing
// to grant or refuse, and no answer is sent, so the player's setting stays as it is. Install it
// after the microphone.
void answerMicrophonePermission(engine::GameHost& host, engine::Engine& engine);
}  // namespace zuzu
