#include "game/minigames/arcade/EffectSounds.h"

#include "engine/components/AudioSource.h"
#include "engine/scene/Engine.h"
#include "game/minigames/runframe/RunSounds.h"

namespace effectsounds {

void play(engine::Engine& engine, engine::AudioSource* source, const Clips& clips, int index) {
    if (!source || index < 0 || index >= static_cast<int>(clips.size())) return;
    // The pitch is drawn whether or not the sound is heard, so turning sound off changes no
    // later draw of the run's random numbers.
    const float pitch = engine.random().range(kLowestPitch, kHighestPitch);
    if (!runsounds::soundOn() || !clips[static_cast<size_t>(index)].asset) return;
    source->setClip(clips[static_cast<size_t>(index)].asset);
    source->setPitch(pitch);
    source->Play();
}

}  // namespace effectsounds
