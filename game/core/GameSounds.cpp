#include "game/core/GameSounds.h"

#include "engine/native/CallByName.h"
#include "engine/scene/Engine.h"

namespace gamesounds {

void click(int number, float delay) {
    if (!engine::Engine::hasCurrent()) return;
    engine::Value args[] = {engine::Value(number), engine::Value(delay), engine::Value(0)};
    engine::callFirstInstance(engine::Engine::current(), "UISounds", "ClickPlay", args, "interface sound");
}

void scene(int number, bool play) {
    if (!engine::Engine::hasCurrent()) return;
    engine::Value args[] = {engine::Value(number), engine::Value(play)};
    engine::callFirstInstance(engine::Engine::current(), "UISounds", "PlaySceneSound", args, "scene music");
}

}  // namespace gamesounds
