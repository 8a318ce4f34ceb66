#pragma once
// A small sound utility that controls and animations bind: two clips of its own to play on its
// audio source at a fixed, slightly lowered volume, and the interface sounds by number, which
// stay quiet while a modal panel is open (the panel's own sounds speak then). Silent while the
// game is muted.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
}

class ZSound : public engine::Component {
public:
    static constexpr float kClipVolume = 0.7f;  // 0..1, the volume of snd1 and snd2

    engine::AssetRef<engine::AudioClip> snd1, snd2;
    engine::AudioSource* _audioSrc = nullptr;  // taken from this object when empty; may be null (silent)

    void SoundClick1();
    void SoundClick2();
    void SoundClickUI(int i);  // interface sound number i (the table of UISounds)

    void Awake() override;
    static void Register(engine::ClassBuilder<ZSound>& b);

private:
    void playClip(const engine::AssetRef<engine::AudioClip>& clip);
};
