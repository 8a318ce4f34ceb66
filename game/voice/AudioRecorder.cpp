#include "game/voice/AudioRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Microphone.h"
#include "engine/components/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Services.h"
#include "game/voice/CharacterControllSound.h"

using namespace engine;

namespace {
// Tells the pet's voice controller where the loop is (0 voice heard, 1 playback begins, 2 ends).
void tellVoiceController(Engine& e, int phase, std::string_view source) {
    if (auto* voice = FirstInstance<CharacterControllSound>(e)) voice->OnPlayingEndMic(phase);
    else
        log::info(source, ": no CharacterControllSound in any loaded scene; CharacterControllSound.OnPlayingEndMic(",
                  phase, ") skipped");
}
}  // namespace

Microphone* AudioRecorder::microphone() const { return engine().services().get<Microphone>(); }

bool AudioRecorder::hasMicrophone() const {
    Microphone* mic = microphone();
    return mic && !mic->devices().empty();
}

// Takes the first device listed. With none, _micName stays empty and _state is untouched, and
// StartRecording searches again later.
void AudioRecorder::findMicrophone() {
    Microphone* mic = microphone();
    if (!mic) return;
    auto devices = mic->devices();
    if (devices.empty()) return;
    _micName = devices.front();
    _state = 1;
    MicrophoneCaps caps = mic->deviceCaps(_micName);
    if (caps.minRate == 0 && caps.maxRate == 0) {
        // A device that takes any rate: use the wanted one rather than the 100 Hz the clamp gives.
        _frequency = std::max(frequency, 100);
    } else {
        // A wanted 44100 on a device that offers 8000 to 16000 becomes 16000. The inner max keeps
        // the upper bound from falling below the lower one, which std::clamp does not allow.
        int lo = std::max(caps.minRate, 100), hi = std::max(caps.maxRate, 100);
        _frequency = std::clamp(frequency, lo, std::max(lo, hi));
    }
}

void AudioRecorder::Awake() {
    _sourceRecording = GetComponent<AudioSource>();
    if (!_sourceRecording) {
        _sourceRecording = gameObject()->AddComponent<AudioSource>();
        if (_sourceRecording) _sourceRecording->setOutputGroup("CharSFX");
    }
    // The microphone is measured, never heard: a heard monitor would feed back into it.
    if (_sourceRecording) _sourceRecording->setMute(true);
    // Its spectrum is read every frame, also in runs where nobody hears the output.
    if (_sourceRecording && _sourceRecording->mixer() && _sourceRecording->sourceId())
        _sourceRecording->mixer()->setAnalysed(_sourceRecording->sourceId(), true);
    findMicrophone();
}

void AudioRecorder::OnDestroy() {
    // The waiting sequence uses this object's members, so it is stopped before the device and the
    // buffer go.
    if (_waiting) StopSequence(_waiting);
    _waiting = 0;
    if (Microphone* mic = microphone(); mic && !_micName.empty()) mic->end(_micName);
    releaseBuffer();
}

long AudioRecorder::ringFrames() const { return _buffer ? static_cast<long>(_buffer->frames()) : 0; }

// Read at least once a frame while recording, so no more than a ring's length passes unseen.
long AudioRecorder::playbackPosition() const {
    // Without a playing source to ask, the last known position stands.
    if (!_sourceRecording || !_sourceRecording->mixer() || !_sourceRecording->sourceId()) return _played;
    long ring = static_cast<long>(_sourceRecording->mixer()->timeSamples(_sourceRecording->sourceId()));
    long n = ringFrames();
    // Adds the distance moved since the last call. In a ring of 320000 frames, going from 319000
    // to 1000 gives -318000, and adding the ring makes it 2000; the second % brings a step that
    // was already positive back into range.
    if (n > 0) _played += ((ring - _lastRingPosition) % n + n) % n;
    _lastRingPosition = ring;
    return _played;
}

long AudioRecorder::recordedPosition() const {
    Microphone* mic = microphone();
    long n = ringFrames();
    if (!mic || n <= 0) return 0;
    // Must come first: it refreshes _lastRingPosition, from which the microphone's lead is
    // measured. With the source at 319000 and the microphone at 600 in a ring of 320000, the lead
    // is 1600 frames.
    long played = playbackPosition();
    // The microphone runs ahead of the source by less than a ring.
    return played + ((mic->position(_micName) - _lastRingPosition) % n + n) % n;
}

float AudioRecorder::GetCurrentFrameAverage() {
    if (!_sourceRecording) return 0;
    _sourceRecording->GetSpectrumData(_clipSampleData, SpectrumWindow::Rectangular);
    float sum = 0;
    for (float v : _clipSampleData) sum += std::fabs(v);
    // The default noiseMin of 0.1 is passed once the 1024 magnitudes add up to more than 0.1024.
    currentFrameAverage = 1000.0f * sum / static_cast<float>(kSpectrumBins);
    return currentFrameAverage;
}

bool AudioRecorder::StartRecording() {
    if (!hasMicrophone()) {
        log::info("Microphone was not find");
        return false;
    }
    if (_micName.empty()) findMicrophone();  // a microphone plugged in after the recorder woke
    // A wait left from an earlier call would otherwise go on beside the new one and start the
    // source a second time.
    if (_waiting) StopSequence(_waiting);
    _waiting = 0;
    Microphone* mic = microphone();
    // The default 600 s is cut to the 20 s of the ring, and zero or a negative setting still asks
    // for 1 s.
    _buffer = mic->start(_micName, true, std::max(1, std::min(timeForRecording, kRingSeconds)), _frequency);
    if (!_buffer) {
        log::warn("AudioRecorder: the microphone \"" + _micName + "\" did not start");
        return false;
    }
    _startSample = 0;
    _time = 0;
    _played = 0;
    _lastRingPosition = 0;
    if (_sourceRecording) {
        _sourceRecording->setLoop(true);
        _sourceRecording->setClip(_buffer);
    }
    // True says only that the device opened. OnRecordingStart follows when enough sound has
    // arrived, and does not come if the wait times out.
    _waiting = StartSequence(waitForFirstSample());
    return true;
}

Sequence AudioRecorder::waitForFirstSample() {
    // Unscaled time lets the timeout run out in a paused game too.
    double since = engine().time().unscaledTime;
    // At 16000 Hz the source waits for 0.1 x 16000 = 1600 frames.
    const long lead = std::max(1L, static_cast<long>(kMonitorLagSeconds * _frequency));
    while (microphone() && microphone()->position(_micName) < lead) {
        if (engine().time().unscaledTime - since > kFirstSampleTimeout) {
            log::warn("AudioRecorder: no sound from the microphone \"" + _micName + "\"; listening stopped");
            if (Microphone* mic = microphone()) mic->end(_micName);
            releaseBuffer();
            _waiting = 0;
            co_return;
        }
        co_await NextFrame{};
    }
    // Cleared before the event, so a listener that calls StopRecording does not stop the sequence
    // it is being called from.
    _waiting = 0;
    if (!_buffer) co_return;
    _state = 2;
    if (_sourceRecording) _sourceRecording->Play();
    OnRecordingStart.Invoke();
}

void AudioRecorder::Update() {
    currentFrameAverage = 0;
    if (_state == 0) return;
    float loudness = GetCurrentFrameAverage();
    Microphone* mic = microphone();
    if (_state == 2) {
        if (loudness > noiseMin) {
            _state = 3;
            tellVoiceController(engine(), 0, "AudioRecorder");
            // Steps back 0.2 s to keep the onset of the first word: voice noticed at frame 48000
            // with 16000 Hz starts at 48000 - 3200 = 44800. Voice within the first 0.2 s starts at
            // 0.
            _startSample = static_cast<int>(std::max(0L, playbackPosition() - static_cast<long>(_frequency * 0.2)));
        } else if (mic && !mic->isRecording(_micName)) {
            // The buffer is full after a long quiet wait: listen afresh instead of going deaf.
            _state = 0;
            // With _state at 0, Update does nothing until waitForFirstSample sets it to 2 again.
            mic->end(_micName);
            releaseBuffer();
            StartRecording();
            return;
        }
    }
    // Not an else: the frame that notices the voice also runs this block. The ring limit below
    // works out, for 320000 frames at 16000 Hz, to 320000 - 8000 = 312000 frames, or 19.5 s after
    // _startSample.
    if (_state == 3) {
        if (loudness > noiseMin) {
            // One loud frame starts the count afresh, so only unbroken silence ends a recording.
            _time = 0;
        } else {
            _time += engine().time().deltaTime;
            // The position counts from the start of the listening, quiet wait included, so with
            // timeForSilence at 2 and 16000 Hz the second condition holds once 32000 frames have
            // been played.
            if (_time > 2.0f && playbackPosition() > static_cast<long>(timeForSilence * _frequency)) {
                StopRecording();
                return;
            }
        }
        // Talking until the ring would overwrite the start of the voice: cut what there is
        // (a margin of half a second for the microphone's chunks).
        if ((mic && !mic->isRecording(_micName)) || recordedPosition() - _startSample >= ringFrames() - _frequency / 2)
            StopRecording();
    }
}

void AudioRecorder::StopRecording() {
    Microphone* mic = microphone();
    if (!hasMicrophone() && !_buffer) return;
    if (_waiting) StopSequence(_waiting);
    _waiting = 0;
    // Remembered here because the next line clears the state that decides whether a clip is due.
    bool heardVoice = _state == 3;
    _state = 0;
    _time = 0;
    long played = playbackPosition();
    long recorded = _buffer ? recordedPosition() : 0;
    // recordedPosition gives 0 when there is no microphone; the playback position then decides
    // alone.
    long end = std::min(played, recorded > 0 ? recorded : played);
    // Takes one second (_frequency frames) off the end. At 16000 Hz, a start of 44800 and an end
    // of 128000 leave 128000 - 16000 - 44800 = 67200 frames, 4.2 s. A result below 1 delivers no
    // clip.
    long length = end - _frequency - _startSample;
    long ring = ringFrames();
    // Only frames the ring still holds: none older than a ring behind the microphone.
    if (heardVoice && _buffer && length >= 1 && _startSample >= recorded - ring) {
        int channels = _buffer->channels;
        std::vector<float> samples;
        samples.reserve(static_cast<std::size_t>(length * channels));
        // Copies in runs that stop at the ring's edge. For 30000 frames from 310000 in a ring of
        // 320000, the first run takes 10000 and the second takes 20000 from index 0. Samples are
        // interleaved, so frame numbers are multiplied by the channel count.
        for (long f = _startSample; f < _startSample + length;) {
            long at = f % ring, run = std::min(_startSample + length - f, ring - at);
            auto first = _buffer->samples.begin() + at * channels;
            samples.insert(samples.end(), first, first + run * channels);
            f += run;
        }
        AudioClipPtr clip = makeClip("audio", _frequency, channels, std::move(samples));
        if (clip) OnRecordingEnd.Invoke(clip);  // with no listener the clip is released here
    }
    // Reached with or without a clip, so a stop while waiting also frees the device. It follows
    // the copy because the samples are read from _buffer.
    if (mic && !_micName.empty()) mic->end(_micName);
    releaseBuffer();
}

void AudioRecorder::releaseBuffer() {
    // The source lets go of the clip before the recorder does, so it does not keep playing a
    // buffer that was given up. Afterwards ringFrames returns 0.
    if (_sourceRecording) {
        _sourceRecording->Stop();
        _sourceRecording->setClip(nullptr);
    }
    _buffer.reset();
}

void AudioRecorder::Register(ClassBuilder<AudioRecorder>& b) {
    b.field("noiseMin", &AudioRecorder::noiseMin);
    b.field("frequency", &AudioRecorder::frequency);
    b.field("timeForRecording", &AudioRecorder::timeForRecording);
    b.field("timeForSilence", &AudioRecorder::timeForSilence);
    b.field("currentFrameAverage", &AudioRecorder::currentFrameAverage);
    b.field("_state", &AudioRecorder::_state);
    b.field("_frequency", &AudioRecorder::_frequency);
    b.field("_startSample", &AudioRecorder::_startSample);
    b.field("_micName", &AudioRecorder::_micName);
    b.op("StartRecording", &AudioRecorder::StartRecording);
    b.op("StopRecording", &AudioRecorder::StopRecording);
    b.op("GetCurrentFrameAverage", &AudioRecorder::GetCurrentFrameAverage);
}

ZUZU_REGISTER_COMPONENT(AudioRecorder)
