#pragma once
// Plays one recorded clip on its own audio source (routed by the scene to the "Voice" mixer
// group, whose pitch shifter gives the pet its voice) and reports start and end.
// OnPlaybackEnd carries true when the clip played to its end (noticed by a check every
// 0.15 s of real time) and false when StopPlaying cut it. StopPlaying always reports, even when
// nothing played: the recording loop relies on that to release the previous clip.
// A clip that holds no sound (missing data) ends the playback sequence without any event.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/voice/AudioRecorder.h"

namespace engine {
class AudioSource;
}

class AudioPlayer : public engine::Component {
public:
    static constexpr double kPollSeconds = 0.15;

    VoiceEvent<> OnPlaybackStart;
    VoiceEvent<bool> OnPlaybackEnd;  // true: played to its end; false: stopped

    bool StartPlaying(engine::AudioClipPtr clip);
    void StopPlaying();
    bool isPlaying() const;

    void Awake() override;
    static void Register(engine::ClassBuilder<AudioPlayer>& b);

private:
    engine::Sequence playback(engine::AudioClipPtr clip);
    bool isPlayingOp() { return isPlaying(); }  // the registry binds non-const members

    engine::AudioSource* _sourcePlayback = nullptr;  // own object's; created on "Voice" when missing
    engine::SequenceHandle _playing = 0;             // the running playback sequence, 0 = none
};
