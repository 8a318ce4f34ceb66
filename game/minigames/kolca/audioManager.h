#pragma once
// The car game's music (on the object "audio"): played at the engine's pitch, stopped by the
// crash, which plays the crash clip once.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
}

class audioManager : public engine::Component {
public:
    static inline audioManager* instance = nullptr;
    static inline float pitchSnd = 0.77f;
    static void setPitchSnd(float v) { pitchSnd = v; }
    static constexpr float kStartPitch = 0.77f;
    engine::AudioSource* Muzika = nullptr;
    engine::AudioSource* Boom = nullptr;  // the crash clip's source

    void Awake() override;
    void OnDestroy() override;
    void applyPitch();
    void Stop();
    void Boom1();
    static void Register(engine::ClassBuilder<audioManager>& b);
};
