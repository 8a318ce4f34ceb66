#pragma once
// Ties the recorder and the player into the pet's listen-and-repeat loop: record a spoken
// part, play it through the pitch-shifting "Voice" mixer group, record again when playback has
// finished. `isRecorderStarted` stays set through the whole record-play-record loop and is
// cleared only by ClickButtonStop.
// Clip ownership: each spoken clip is held here (`clip`) from delivery until its playback ends
// or is stopped, then released.
// The two scrollbars drive the mixer's exposed parameters: "PitchShifter" 0.5..2.0 and
// "FFTShifter" 256..4096 (the shifter's window, samples).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "game/core/CharacterManager.h"

namespace engine {
class AudioMixer;
class Scrollbar;
}  // namespace engine
class AudioRecorder;
class AudioPlayer;

class ScenexManager : public engine::Component {
public:
    static inline ScenexManager* Instance = nullptr;
    static inline bool& isRecorderStarted = CharacterManager::recorderStarted;  // the listener runs

    AudioRecorder* recorder = nullptr;                // may be null
    AudioPlayer* player = nullptr;                    // may be null
    std::shared_ptr<engine::AudioMixer> mixerPlayer;  // the engine's mixer; null without sound
    engine::AudioClipPtr clip;                        // the spoken clip now played; null between clips

    void ClickButtonStartAnimator();
    void ClickButtonStart();
    void ClickButtonStop();
    void StartRecording();
    void StopRecording();
    void Subscribe();
    void Unsubscribe();
    void OnRecordingEnd(engine::AudioClipPtr recorded);
    void OnPlayingEnd(bool completed);
    void UpdateScrollBarPitch(engine::Scrollbar* scrollbar);
    void UpdateScrollBarFFT(engine::Scrollbar* scrollbar);
    // The same from a value 0..1 (what a scrollbar's onValueChanged binding passes).
    void UpdateScrollBarPitchValue(float value);
    void UpdateScrollBarFFTValue(float value);

    static float pitchForScrollbar(float value);   // 0.5..2.0
    static float windowForScrollbar(float value);  // 256..4096

    void Awake() override;
    void OnDestroy() override;
    static void Register(engine::ClassBuilder<ScenexManager>& b);

private:
    // True when `c` is still a live component of `className` (at teardown the recorder or the
    // player may already be gone, and a dangling pointer must not be touched).
    bool stillLive(const engine::Component* c, std::string_view className) const;

    int recordingEndListener_ = 0;  // listener ids, 0 = not subscribed
    int playingEndListener_ = 0;
    // Listeners hold a weak copy: once this manager is gone they do nothing, whatever the
    // order in which a scene's objects are destroyed.
    std::shared_ptr<char> alive_ = std::make_shared<char>(0);
};
