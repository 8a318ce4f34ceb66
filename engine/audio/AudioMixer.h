#pragma once
// The game's mixer: plays clips on sources, sums them through a tree of mixer groups with
// volumes in decibels and an optional pitch-shift effect, and hands out stereo float frames
// to whoever pulls them (the SDL device callback, or the frame clock in headless runs).
// Source spectra and output samples can be read back for meters and the voice recorder.
//
// Signal path of one block (at most blockSize() frames; render() cuts bigger requests into
// blocks, so nothing is buffered between calls and a play() lands on the very next frame):
//   source: clip resampled at pitch x clipRate / mixerRate (cubic Hermite) x volume
//     -> the source's readout buffer (channel 0; taken before mute and group volume, so a muted
//        source, e.g. the microphone monitor, can still be measured)
//     -> unless muted, into its group (mono clips feed both channels equally)
//   group: children first, then its effect, then x 10^(dB/20) (exactly 0 at -80 dB or below),
//     added into its parent
//   master: x its gain, then a peak limiter (threshold 0.9, instant attack, ~80 ms release),
//     then clamped to -1..1. Below the threshold the limiter's gain is exactly 1, so a quiet mix
//     passes bit for bit; a pile of loud sounds is held under 0.9 and can never clip.
//
// Threads: one mutex guards all mixer state. render() holds it while it mixes one block
// (tens of microseconds); the control functions hold it only for O(1) changes, and everything
// that allocates (a new source's readout buffer, a parsed layout, a destroyed source's memory)
// is built or freed outside it. The audio callback therefore never waits on game work, only on
// another O(1) change at most. getSpectrum() copies the readout under the lock (at most 16384
// floats) and runs the FFT outside it, with an analyser of its own.
//
// Errors: an unknown SourceId, group or parameter name logs a warning and changes nothing.
// Invariants: there is always a root group (named "Master" unless the layout says otherwise);
// every source belongs to exactly one existing group.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/FrequencyAnalyzer.h"

namespace engine {

using SourceId = std::uint32_t;  // 0 is never a valid source

class PitchShiftEffect;

class AudioMixer {
public:
    static constexpr int kDefaultSampleRate = 48000;
    static constexpr int kDefaultBlockSize = 256;
    static constexpr float kSilentDb = -80.0f;  // at or below: exactly silent
    static constexpr float kMaxDb = 20.0f;
    static constexpr float kLimiterThreshold = 0.9f;
    static constexpr int kReadoutSamples = 2 * kMaxSpectrumBins;  // per source

    explicit AudioMixer(int sampleRate = kDefaultSampleRate, int blockSize = kDefaultBlockSize);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int sampleRate() const { return sampleRate_; }
    int blockSize() const { return blockSize_; }
    static constexpr int channels() { return 2; }
    std::uint64_t framesRendered() const;

    // Fills `frames` interleaved stereo frames. Safe to call from the audio thread.
    void render(float* interleavedOut, int frames);
    // Lets `frames` frames of time pass with nobody listening (a headless run that records
    // nothing): sources move on, start, end and loop exactly as render() would move them, and
    // analysed sources (below) keep their readouts, but nothing is mixed: no group, effect or
    // limiter runs and unanalysed sources compute no samples.
    void advance(int frames);

    // --- Layout: groups and exposed parameters ---------------------------------------------
    // JSON (comments allowed):
    //   { "groups": [ {"name": "Master", "volumeDb": 0},
    //                 {"name": "Voice", "parent": "Master", "volumeDb": 0,
    //                  "pitchShift": {"ratio": 1.0, "window": 1024}} ],
    //     "parameters": [ {"name": "MasterVolume", "group": "Master", "target": "volume"},
    //                     {"name": "PitchShifter", "group": "Voice", "target": "pitch"},
    //                     {"name": "FFTShifter", "group": "Voice", "target": "window"} ] }
    // The first group is the root and has no parent; every other group names a parent declared
    // before it (so the tree cannot loop). A bad layout is logged with `sourceName`, the old one
    // stays, and false is returned. Sources keep their group by name; one whose group vanished
    // moves to the root.
    bool loadLayout(std::string_view jsonText, std::string_view sourceName);
    bool loadLayoutFile(const std::string& path);
    std::vector<std::string> groupNames() const;
    bool hasGroup(std::string_view name) const;

    // Parameters: "volume" targets take dB (clamped to -80..20), "pitch" a ratio (0.5..2.0),
    // "window" samples (256..4096). Unknown name or a non-finite value: false + log.
    bool setFloat(std::string_view name, float value);
    std::optional<float> getFloat(std::string_view name) const;
    bool setGroupVolumeDb(std::string_view group, float db);
    std::optional<float> groupVolumeDb(std::string_view group) const;

    // --- Sources ------------------------------------------------------------------------------
    SourceId createSource();
    void destroySource(SourceId id);
    bool isValid(SourceId id) const;

    void setClip(SourceId id, AudioClipPtr clip);  // stops the source, position 0
    AudioClipPtr clip(SourceId id) const;
    void setVolume(SourceId id, float volume);  // 0..1 (clamped)
    float volume(SourceId id) const;
    void setPitch(SourceId id, float pitch);  // playback rate, clamped to 0.05..8
    float pitch(SourceId id) const;
    void setLoop(SourceId id, bool loop);
    bool loop(SourceId id) const;
    void setMute(SourceId id, bool mute);
    bool mute(SourceId id) const;
    bool setGroup(SourceId id, std::string_view group);  // false + log for an unknown group
    std::string group(SourceId id) const;

    // Starts from the current position after `delaySeconds` (counted from the next frame the
    // mixer renders, rounded to the nearest frame). A playing source restarts from the start.
    void play(SourceId id, double delaySeconds = 0.0);
    void stop(SourceId id);  // position back to 0
    void pause(SourceId id);
    void unpause(SourceId id);
    bool isPlaying(SourceId id) const;  // true while playing or waiting out its delay; false when paused

    // Position in the clip, in the clip's own seconds and frames (not scaled by pitch).
    double time(SourceId id) const;
    void setTime(SourceId id, double seconds);
    std::int64_t timeSamples(SourceId id) const;
    void setTimeSamples(SourceId id, std::int64_t frame);

    // Spectrum of the last 2 x bins.size() samples this source produced (see FrequencyAnalyzer.h for bins
    // and normalisation); silence while it is stopped. Bad sizes or ids give zeros + log.
    void getSpectrum(SourceId id, std::span<float> bins, SpectrumWindow window = SpectrumWindow::Blackman) const;
    // The last out.size() samples (at most kReadoutSamples) this source produced, oldest first.
    void getOutputData(SourceId id, std::span<float> out) const;
    // A source whose readout is read (spectrum, output data) keeps it up to date in advance()
    // too. Reading marks a source analysed; marking it up front (as soon as the source exists)
    // keeps even its first reading exact.
    void setAnalysed(SourceId id, bool analysed);

private:
    enum class State : std::uint8_t { Stopped, Scheduled, Playing, Paused };
    struct Source;
    struct Group;
    struct Parameter;
    struct Layout;

    Source* find(SourceId id);
    const Source* find(SourceId id) const;
    int groupIndex(std::string_view name) const;
    void renderBlock(float* out, int frames);
    void advanceBlock(int frames);
    void renderSource(Source& s, int frames, bool heard = true);
    void moveOn(Source& s, int begin, int frames);
    void copyReadout(const Source& s, std::span<float> out) const;

    const int sampleRate_;
    const int blockSize_;
    mutable std::mutex mutex_;
    std::unordered_map<SourceId, std::unique_ptr<Source>> sources_;
    SourceId nextId_ = 1;
    std::vector<Group> groups_;  // root first; parents always before children
    std::vector<Parameter> parameters_;
    std::vector<float> scratch_;  // one source's block, stereo
    std::uint64_t framesRendered_ = 0;
    float limiterGain_ = 1.0f;
    float limiterRelease_ = 0.0f;       // per-frame release coefficient
    mutable std::mutex spectrumMutex_;  // the analyser below; never taken by the audio thread
    mutable FrequencyAnalyzer analyzer_;
};

}  // namespace engine
