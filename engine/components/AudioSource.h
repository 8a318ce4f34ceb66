#pragma once
// A sound player on an object: one source of the engine's AudioMixer, with the clip, volume,
// pitch, loop, mute and mixer group a scene file gives it. The game's sound code (interface
// sounds, music, the pet's voice) plays through these.
//
// Behaviour worth knowing:
//  - The mixer comes from the engine's AudioServices (installed at boot by AudioSetup). Without
//    it the source is inert: every call is accepted and nothing sounds (isPlaying() is false).
//  - Scene fields are read when the object wakes. At run time change them through the setters,
//    which forward to the mixer at once; writing the public fields later has no effect until
//    the next Play().
//  - A disabled or deactivated source stops; enabling it again plays it when playOnAwake is set.
//  - PlayDelayed counts from the next block the mixer renders and lands on the exact sample.
//  - The source is freed in the destructor (not OnDestroy), so a killed process that runs no
//    callbacks still leaves nothing playing in the long-lived mixer.
#include <memory>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Registry.h"

namespace engine {

class AudioSource : public Component {
public:
    AssetRef<AudioClip> clip;  // by recipe name in the AudioLibrary; may be empty
    float volume = 1.0f;       // 0..1
    float pitch = 1.0f;        // playback rate, 0.05..8 (2 = an octave up, half as long)
    bool loop = false;
    bool mute = false;         // still runs (and can be measured), but is not heard
    bool playOnAwake = false;  // plays whenever the source becomes enabled
    std::string outputGroup;   // mixer group name; empty = the mixer's root

    AudioSource() = default;
    ~AudioSource() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    void PlayDelayed(float seconds);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    double time() const;  // clip seconds from its start (not scaled by pitch)
    void setTime(double seconds);

    void setClip(AudioClipPtr c);
    AudioClipPtr getClip() const { return clip.asset; }
    void setVolume(float v);
    void setPitch(float p);
    void setLoop(bool l);
    void setMute(bool m);
    void setOutputGroup(const std::string& group);

    // Spectrum of what this source played last (see FrequencyAnalyzer.h); zeros when silent.
    void GetSpectrumData(std::span<float> bins, SpectrumWindow window = SpectrumWindow::Blackman) const;
    SourceId sourceId() const { return id_; }
    AudioMixer* mixer() const { return mixer_.get(); }

    static void Register(ClassBuilder<AudioSource>& b);

private:
    bool ensureSource();  // creates the mixer source on first need; false when there is no mixer
    void pushSettings();

    std::shared_ptr<AudioMixer> mixer_;  // keeps the mixer alive as long as the source
    SourceId id_ = 0;
};

}  // namespace engine
