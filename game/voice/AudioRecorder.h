#pragma once
// The pet's ear: opens the microphone, measures the loudness of what it hears every frame,
// notices when the player starts and stops speaking, and cuts the spoken part into a new clip
// named "audio" (the microphone's rate, its channel count) handed out through OnRecordingEnd.
//
// States (_state): 0 stopped, 1 ready (a microphone was found), 2 waiting for voice,
// 3 recording voice. StartRecording goes to 2 once the microphone has delivered its first
// sounds (kMonitorLagSeconds of them; waited for frame by frame, never blocking the frame loop); loud enough sound goes
// to 3; more than 2 s of silence (once the recording is longer than timeForSilence) cuts the clip and goes to 0.
// StopRecording from any state goes to 0. The clip starts 0.2 s before the voice was noticed and leaves out the last
// second (silence). Loudness: 1000 x the mean absolute value of the 1024-bin rectangular spectrum of the muted
// recording source, which plays the microphone buffer only so that it can be measured.
// Only a recording that heard voice delivers a clip; a stop while waiting delivers nothing.
// The microphone buffer is a ring of kRingSeconds (at most timeForRecording): a listen is a
// few seconds of speech, and a ring never fills while the pet waits for a voice. Positions
// (StartSample, the cut) count frames since the recording began, unwrapped; talking on until
// the ring would overwrite the start of the voice cuts what there is.
// Ownership: the recorder owns the microphone buffer until StopRecording releases it; a
// delivered clip belongs to whoever keeps it (nobody listening = released at once).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class AudioSource;
class Microphone;
}  // namespace engine

// The recorder's and the player's events are the engine's.
template <typename... A> using VoiceEvent = engine::Event<A...>;

class AudioRecorder : public engine::Component {
public:
    float noiseMin = 0.1f;        // loudness above which sound counts as voice (at it: silence)
    int frequency = 44100;        // wanted sample rate, Hz
    int timeForRecording = 600;   // microphone buffer, seconds
    float timeForSilence = 2.0f;  // seconds a recording must last before silence may end it

    VoiceEvent<> OnRecordingStart;
    VoiceEvent<engine::AudioClipPtr> OnRecordingEnd;

    float currentFrameAverage = 0;  // loudness this frame (0 while stopped)

    // Seconds StartRecording waits for the microphone's first sound before giving up.
    static constexpr double kFirstSampleTimeout = 3.0;
    // The recording source starts this far behind the microphone, so that it never reads
    // frames the microphone has not written yet (capture arrives in chunks of ~20 ms, and the
    // sound card renders ahead by its buffer). Positions stay buffer positions, so the cut
    // points are unaffected.
    static constexpr double kMonitorLagSeconds = 0.1;
    static constexpr int kSpectrumBins = 1024;
    static constexpr int kRingSeconds = 20;

    bool StartRecording();
    void StopRecording();
    float GetCurrentFrameAverage();
    int State() const { return _state; }
    int Frequency() const { return _frequency; }
    int StartSample() const { return _startSample; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<AudioRecorder>& b);

private:
    engine::Microphone* microphone() const;
    bool hasMicrophone() const;
    void findMicrophone();
    // The recording source's position in frames since the recording began (unwrapped), and
    // the microphone's, unwrapped the same way.
    long playbackPosition() const;
    long recordedPosition() const;
    long ringFrames() const;
    engine::Sequence waitForFirstSample();
    void releaseBuffer();

    engine::AudioSource* _sourceRecording = nullptr;  // own object's; created muted when missing
    int _state = 0;                                   // 0 stopped, 1 ready, 2 waiting, 3 recording voice
    std::vector<float> _clipSampleData = std::vector<float>(kSpectrumBins, 0.0f);
    float _time = 0;               // seconds of silence while recording voice
    int _frequency = 16000;        // rate in use, Hz
    int _startSample = 0;          // first frame of the spoken part in the buffer
    std::string _micName;          // device in use; empty without a microphone
    engine::AudioClipPtr _buffer;  // the microphone buffer (a ring) while recording
    mutable long _played = 0;      // unwrapped playback position, frames
    mutable long _lastRingPosition = 0;
    engine::SequenceHandle _waiting = 0;
};
