/*
 * Runs the listen-and-repeat loop through two events. StartRecording subscribes and starts the
 * recorder; its end event brings a clip to OnRecordingEnd, which plays it; the player's end event
 * reaches OnPlayingEnd, which drops the clip and, if playback was completed, starts the recorder
 * again. The loop therefore needs both listeners attached, and StopRecording breaks it by removing
 * them. The scrollbar methods stand apart and only write mixer parameters.
 */
#include "game/voice/ScenexManager.h"

#include <algorithm>
#include <cmath>

#include "engine/components/AudioServices.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Services.h"
#include "engine/ui/Scrollbar.h"
#include "game/voice/AudioPlayer.h"
#include "game/voice/AudioRecorder.h"

using namespace engine;

void ScenexManager::Awake() {
    if (!Instance) Instance = this;
    if (auto* audio = engine().services().get<AudioServices>()) mixerPlayer = audio->mixer;
}

// Only compares addresses with the live instances and never reads through `c`, so a dangling
// pointer may be passed in.
bool ScenexManager::stillLive(const Component* c, std::string_view className) const {
    if (!c) return false;
    for (Component* live : engine().AllInstances(className))
        if (live == c) return true;
    return false;
}

void ScenexManager::OnDestroy() {
    // Must come before Unsubscribe, which dereferences both pointers. A pointer that is no longer
    // live is dropped together with its listener id.
    if (!stillLive(recorder, "AudioRecorder")) recorder = nullptr, recordingEndListener_ = 0;
    if (!stillLive(player, "AudioPlayer")) player = nullptr, playingEndListener_ = 0;
    Unsubscribe();
    if (Instance == this) Instance = nullptr;
}

// Ignored while the loop runs, so a repeated call does not start a recording in the middle of it.
void ScenexManager::ClickButtonStartAnimator() {
    if (!isRecorderStarted) ClickButtonStart();
}

void ScenexManager::ClickButtonStart() {
    StartRecording();
    isRecorderStarted = true;
}

void ScenexManager::ClickButtonStop() {
    if (!isRecorderStarted) return;
    StopRecording();
    isRecorderStarted = false;
}

void ScenexManager::StartRecording() {
    Subscribe();
    if (recorder) recorder->StartRecording();
}

void ScenexManager::StopRecording() {
    // Unsubscribed first, so a partial recording reaches nobody and is discarded.
    Unsubscribe();
    if (recorder) recorder->StopRecording();
    // The playback end is no longer heard at this point, so OnPlayingEnd will not release the clip
    // and the reset below has to.
    if (player) player->StopPlaying();
    clip.reset();
}

// A nonzero id means already subscribed, so repeated calls add no second listener; two would
// handle each clip twice.
void ScenexManager::Subscribe() {
    std::weak_ptr<char> alive = alive_;
    if (recorder && !recordingEndListener_)
        recordingEndListener_ = recorder->OnRecordingEnd.AddListener([this, alive](AudioClipPtr c) {
            if (!alive.expired()) OnRecordingEnd(std::move(c));
        });
    if (player && !playingEndListener_)
        playingEndListener_ = player->OnPlaybackEnd.AddListener([this, alive](bool done) {
            if (!alive.expired()) OnPlayingEnd(done);
        });
}

void ScenexManager::Unsubscribe() {
    if (recorder && recordingEndListener_) recorder->OnRecordingEnd.RemoveListener(recordingEndListener_);
    if (player && playingEndListener_) player->OnPlaybackEnd.RemoveListener(playingEndListener_);
    recordingEndListener_ = 0;
    playingEndListener_ = 0;
}

void ScenexManager::OnRecordingEnd(AudioClipPtr recorded) {
    if (!player) return;  // the clip is released as the last reference goes
    // StartPlaying's stop reports the end of any earlier playback, which releases that clip.
    player->StartPlaying(recorded);
    // Stored only after StartPlaying: the end event of an earlier playback resets `clip` and would
    // drop the new one if it were already here.
    clip = std::move(recorded);
}

void ScenexManager::OnPlayingEnd(bool completed) {
    clip.reset();
    if (completed && recorder) recorder->StartRecording();
}

float ScenexManager::pitchForScrollbar(float value) {
    // NaN would pass through std::clamp, so non-finite values become 0 first; infinity thus gives
    // 0.5, not 2.0. A value of 0.5 gives 0.5 + 0.75 = 1.25.
    if (!std::isfinite(value)) value = 0;
    return 0.5f + 1.5f * std::clamp(value, 0.0f, 1.0f);
}

float ScenexManager::windowForScrollbar(float value) {
    if (!std::isfinite(value)) value = 0;
    // Linear as well: a value of 0.5 gives 256 + 1920 = 2176.
    return 256.0f + 3840.0f * std::clamp(value, 0.0f, 1.0f);
}

void ScenexManager::UpdateScrollBarPitch(Scrollbar* scrollbar) {
    if (scrollbar) UpdateScrollBarPitchValue(scrollbar->value);
}

void ScenexManager::UpdateScrollBarFFT(Scrollbar* scrollbar) {
    if (scrollbar) UpdateScrollBarFFTValue(scrollbar->value);
}

void ScenexManager::UpdateScrollBarPitchValue(float value) {
    if (mixerPlayer) mixerPlayer->setFloat("PitchShifter", pitchForScrollbar(value));
}

void ScenexManager::UpdateScrollBarFFTValue(float value) {
    if (mixerPlayer) mixerPlayer->setFloat("FFTShifter", windowForScrollbar(value));
}

void ScenexManager::Register(ClassBuilder<ScenexManager>& b) {
    b.field("recorder", &ScenexManager::recorder);
    b.field("player", &ScenexManager::player);
    b.staticField("isRecorderStarted", &ScenexManager::isRecorderStarted);
    b.op("ClickButtonStartAnimator", &ScenexManager::ClickButtonStartAnimator);
    b.op("ClickButtonStart", &ScenexManager::ClickButtonStart);
    b.op("ClickButtonStop", &ScenexManager::ClickButtonStop);
    b.op("StartRecording", &ScenexManager::StartRecording);
    b.op("StopRecording", &ScenexManager::StopRecording);
    b.op("Subscribe", &ScenexManager::Subscribe);
    b.op("Unsubscribe", &ScenexManager::Unsubscribe);
    b.op("OnPlayingEnd", &ScenexManager::OnPlayingEnd);
    // Scrollbars pass their value (0..1) through their onValueChanged binding.
    b.op("UpdateScrollBarPitch", &ScenexManager::UpdateScrollBarPitchValue);
    b.op("UpdateScrollBarFFT", &ScenexManager::UpdateScrollBarFFTValue);
    // Statics outlive any one component; a flag left set would make ClickButtonStartAnimator
    // ignore its next call.
    b.reset([] {
        Instance = nullptr;
        isRecorderStarted = false;
    });
}

ZUZU_REGISTER_COMPONENT(ScenexManager)
