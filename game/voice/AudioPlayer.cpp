#include "game/voice/AudioPlayer.h"

#include "engine/components/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/voice/CharacterControllSound.h"

using namespace engine;

namespace {
void tellVoiceController(Engine& e, int phase) {
    if (auto* voice = FirstInstance<CharacterControllSound>(e)) voice->OnPlayingEndMic(phase);
    else
        log::info("AudioPlayer: no CharacterControllSound in any loaded scene; CharacterControllSound.OnPlayingEndMic(",
                  phase, ") skipped");
}
}  // namespace

void AudioPlayer::Awake() {
    _sourcePlayback = GetComponent<AudioSource>();
    if (!_sourcePlayback) {
        _sourcePlayback = gameObject()->AddComponent<AudioSource>();
        // Only a source made here is routed; one that the scene brought keeps its own group.
        if (_sourcePlayback) _sourcePlayback->setOutputGroup("Voice");
    }
}

bool AudioPlayer::StartPlaying(AudioClipPtr clip) {
    if (!clip) return false;
    // Listeners therefore get OnPlaybackEnd(false) before each OnPlaybackStart, even on the first
    // clip.
    StopPlaying();
    _playing = StartSequence(playback(std::move(clip)));
    OnPlaybackStart.Invoke();
    return true;
}

void AudioPlayer::StopPlaying() {
    if (_sourcePlayback) {
        _sourcePlayback->Stop();
        _sourcePlayback->setClip(nullptr);
    }
    // Without this the poll would find the source silent and report a second end, with true.
    if (_playing) StopSequence(_playing);
    _playing = 0;
    OnPlaybackEnd.Invoke(false);
}

bool AudioPlayer::isPlaying() const { return _sourcePlayback && _sourcePlayback->isPlaying(); }

Sequence AudioPlayer::playback(AudioClipPtr clip) {
    // Clips live in memory, so "loading" can only fail: a clip without sound never plays.
    if (clip->frames() == 0 || !_sourcePlayback) {
        log::warn("AudioPlayer: the clip \"" + clip->name + "\" holds no sound; not played");
        _playing = 0;
        co_return;
    }
    tellVoiceController(engine(), 1);
    _sourcePlayback->setClip(clip);
    _sourcePlayback->Play();
    // Real time: the voice plays at the sound card's pace, paused game or not.
    do { co_await WaitForSecondsRealtime(kPollSeconds); } while (_sourcePlayback->isPlaying());
    _sourcePlayback->Stop();
    _sourcePlayback->setClip(nullptr);
    _playing = 0;
    tellVoiceController(engine(), 2);
    OnPlaybackEnd.Invoke(true);
}

void AudioPlayer::Register(ClassBuilder<AudioPlayer>& b) {
    b.op("StopPlaying", &AudioPlayer::StopPlaying);
    b.op("isPlaying", &AudioPlayer::isPlayingOp);
}

ZUZU_REGISTER_COMPONENT(AudioPlayer)
