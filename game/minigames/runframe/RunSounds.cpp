#include "game/minigames/runframe/RunSounds.h"

#include "engine/scene/Engine.h"
#include "game/voice/SoundManager.h"
#include "game/voice/UISounds.h"

namespace runsounds {

void click(int number) {
    if (!engine::Engine::hasCurrent()) return;
    if (UISounds* s = engine::FirstInstance<UISounds>(engine::Engine::current())) s->ClickPlay(number, 0, 0);
}

bool soundOn() { return !SoundManager::SoundBool; }

}  // namespace runsounds
