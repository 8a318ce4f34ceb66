#pragma once
// On the player's car: its contacts with what comes down the road. A speed marker ("+1")
// speeds everything up, a coin ("novac") is picked up, an enemy car ("protivnik") crashes the
// drive, or, with a rewarded video ready, stops the clock and offers a continue by video.
// Refusing the offer ends the drive like a crash, so the game never stays frozen.
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
}

class dodaj : public engine::Component {
public:
    engine::GameObject* VideoReward = nullptr;    // the continue offer
    engine::GameObject* ContinueVideo = nullptr;  // the continue button after the video
    engine::AudioSource* Novcic = nullptr;        // coin sound

    static constexpr int kMarkersFor07 = 10;  // road speed 0.7 once more markers than this
    static constexpr int kMarkersFor10 = 20;
    static constexpr int kMarkersFor15 = 30;

    void OnTriggerEnter(engine::GameObject* other) override;
    void PrikaziVideo();
    void Odgledano();
    void Continue();
    void CloseWatch();
    bool offerOpen() const;

    static void Register(engine::ClassBuilder<dodaj>& b);
};
