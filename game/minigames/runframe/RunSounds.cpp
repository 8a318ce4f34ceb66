#include "game/minigames/runframe/RunSounds.h"

#include "game/voice/SoundManager.h"

namespace runsounds {

void click(UiSound sound) { gamesounds::click(sound); }

bool soundOn() { return !SoundManager::SoundBool; }

}  // namespace runsounds
