#pragma once
// The rooms' background music: it starts silent when sound is on and swells to 0.3 at 1.0 a
// second, so a room never opens on a burst of music.
namespace engine {
class AudioSource;
}

namespace roommusic {
inline constexpr float kVolume = 0.3f;
void start(engine::AudioSource* music);
// Each frame: raises the volume toward kVolume by dt while sound is on.
void fadeIn(engine::AudioSource* music, float dt);
}  // namespace roommusic
