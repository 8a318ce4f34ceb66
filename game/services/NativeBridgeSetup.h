#pragma once
// Puts the desktop stand-in for the native part into each boot of the game, with the
// settings the app passes ("video-ready", "video-seconds"). Headless runs open no links.
namespace engine {
class GameHost;
class Engine;
}  // namespace engine

namespace zuzu {
void installNativeBridge(engine::GameHost& host, engine::Engine& engine);
}
