#pragma once
// The click of the tic-tac-toe screen's buttons (the interface's ball sound): its own source,
// so the game needs no interface sound table.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
}

class playSnd : public engine::Component {
public:
    engine::AudioSource* source = nullptr;  // taken from this object when empty
    engine::AssetRef<engine::AudioClip> clip;

    void playClickSns();

    void Awake() override;
    static void Register(engine::ClassBuilder<playSnd>& b);
};
