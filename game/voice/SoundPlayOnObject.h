#pragma once
// A scene object that plays its own sounds and toggles its own effects (a squeaky toy, a
// popping balloon). With exactly one clip it plays it whenever the object becomes active.
// Silent while the game is muted.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
}

class SoundPlayOnObject : public engine::Component {
public:
    engine::AudioSource* SrcAudio = nullptr;  // taken from this object when empty
    std::vector<engine::AssetRef<engine::AudioClip>> clips;
    std::vector<engine::GameObject*> Particles;  // effect objects; entries may be null
    float Timer = 0;                             // seconds before PlaySound's clip starts

    void PlaySound(int i);
    void PlaySoundDirect(int i, float delay);
    void EnablePart(int i);
    void DisableAllParticles();

    void OnEnable() override;
    static void Register(engine::ClassBuilder<SoundPlayOnObject>& b);
};
