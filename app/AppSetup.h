#pragma once
// What the game adds to the engine's host: its first scene, its services and their settings.
namespace engine {
class GameHost;
}

namespace zuzu {
// The scene the game opens with.
inline constexpr const char* kFirstScene = "Splash";
void setUpHost(engine::GameHost& host);
// Without a window and without a script: runs the game in real time and prints the five
// meters once per game minute, until interrupted. A save that has not played its first launch
// gets a message that it wants a window or a script, and status 1.
int runHeadless(engine::GameHost& host);
}  // namespace zuzu
