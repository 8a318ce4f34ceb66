#include "game/core/GameSounds.h"

#include "engine/scene/Engine.h"
#include "game/voice/UISounds.h"

namespace gamesounds {

namespace {
UISounds* player() {
    return engine::Engine::hasCurrent() ? engine::FirstInstance<UISounds>(engine::Engine::current()) : nullptr;
}
}  // namespace

void click(UiSound sound, float delay) {
    if (UISounds* s = player()) s->ClickPlay(static_cast<int>(sound), delay, 0);
}

void clickNumber(int number, float delay) {
    if (UISounds* s = player()) s->ClickPlay(number, delay, 0);
}

void scene(int number, bool play) {
    if (UISounds* s = player()) s->PlaySceneSound(number, play);
}

}  // namespace gamesounds
