#pragma once
// The effect clips of an arcade game, played on its effect source: each time a clip is chosen
// its pitch is drawn anew from 0.9..1.3 (from the engine's seeded random service, so a run with
// --seed plays the same), and nothing plays while the player has sound off.
#include <vector>

#include "engine/scene/FieldCodec.h"

namespace engine {
class AudioSource;
class AudioClip;
class Engine;
}  // namespace engine

namespace effectsounds {

inline constexpr float kLowestPitch = 0.9f;
inline constexpr float kHighestPitch = 1.3f;

using Clips = std::vector<engine::AssetRef<engine::AudioClip>>;

// Plays clip `index` of `clips` on `source` from its start; nothing when either is missing.
void play(engine::Engine& engine, engine::AudioSource* source, const Clips& clips, int index);

}  // namespace effectsounds
