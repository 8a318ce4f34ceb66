#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/audio/PitchShiftEffect.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// At or below kSilentDb the gain is exactly 0, not just very small. Otherwise 0 dB gives 1 and -20
// dB gives 0.1.
float dbToGain(float db) { return db <= AudioMixer::kSilentDb ? 0.0f : std::pow(10.0f, db / 20.0f); }

// What a parameter drives on its group. Pitch and Window act on the group's effect, so they need a
// group that has one.
enum class Target { Volume, Pitch, Window };

struct TargetName {
    const char* name;
    Target target;
};
constexpr TargetName kTargets[] = {{"volume", Target::Volume}, {"pitch", Target::Pitch}, {"window", Target::Window}};

}  // namespace

struct AudioMixer::Source {
    AudioClipPtr clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    std::string groupName;
    int group = 0;
    State state = State::Stopped;
    double position = 0.0;          // clip frames
    std::int64_t delay = 0;         // frames still to wait while Scheduled
    std::vector<float> readout;     // ring of kReadoutSamples, channel 0 after volume
    std::size_t readoutHead = 0;    // next index to write
    int silentRun = 0;              // trailing silent samples in the ring, capped at its size
    mutable bool analysed = false;  // its readout is read: keep it while nobody listens too
};

// A node of the mixing tree. Its parent has a lower index than its own, which renderBlock() relies
// on, and gain is volumeDb converted once, so the two must change together.
struct AudioMixer::Group {
    std::string name;
    int parent = -1;
    float volumeDb = 0.0f;
    float gain = 1.0f;
    std::unique_ptr<PitchShiftEffect> effect;  // may be null
    std::vector<float> buffer;                 // one block, stereo
    bool active = false;                       // something sounded into it this block
};

// A named control that setFloat() and getFloat() map to one value of one group.
struct AudioMixer::Parameter {
    std::string name;
    int group = 0;
    Target target = Target::Volume;
};

// Sets up a one-group layout, so groups_[0] exists before any layout is loaded; createSource() and
// renderBlock() use it unchecked.
AudioMixer::AudioMixer(int sampleRate, int blockSize)
    : sampleRate_(sampleRate > 0 ? sampleRate : kDefaultSampleRate),
      blockSize_(blockSize > 0 ? blockSize : kDefaultBlockSize) {
    Group master;
    master.name = "Master";
    master.buffer.assign(2 * static_cast<std::size_t>(blockSize_), 0.0f);
    groups_.push_back(std::move(master));
    parameters_.push_back({"MasterVolume", 0, Target::Volume});
    scratch_.assign(2 * static_cast<std::size_t>(blockSize_), 0.0f);
    // The share of the missing gain the limiter wins back per frame, for a time constant of 80 ms.
    // At 48000 Hz that is 1 - exp(-1/3840), about 0.00026.
    limiterRelease_ = 1.0f - std::exp(-1.0f / (0.08f * static_cast<float>(sampleRate_)));
    // The first 64 sources can then be added without a rehash under the lock.
    sources_.reserve(64);
}

AudioMixer::~AudioMixer() = default;

std::uint64_t AudioMixer::framesRendered() const {
    std::lock_guard lock(mutex_);
    return framesRendered_;
}

// ------------------------------------------------------------------------------------------
// Layout

bool AudioMixer::loadLayout(std::string_view jsonText, std::string_view sourceName) {
    auto bad = [&](const std::string& why) {
        log::error("audio: mixer layout '", sourceName, "': ", why, "; keeping the previous layout");
        return false;
    };
    nlohmann::json doc = nlohmann::json::parse(jsonText.begin(), jsonText.end(), nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object()) return bad("not valid JSON");
    const auto groupsIt = doc.find("groups");
    if (groupsIt == doc.end() || !groupsIt->is_array() || groupsIt->empty())
        return bad("needs a non-empty \"groups\" array");

    std::vector<Group> groups;
    auto indexIn = [&](const std::string& name) -> int {
        for (std::size_t i = 0; i < groups.size(); ++i)
            if (groups[i].name == name) return static_cast<int>(i);
        return -1;
    };
    for (const auto& g : *groupsIt) {
        if (!g.is_object() || !g.contains("name") || !g["name"].is_string()) return bad("every group needs a \"name\"");
        Group group;
        group.name = g["name"].get<std::string>();
        if (indexIn(group.name) >= 0) return bad("group '" + group.name + "' is declared twice");
        std::string why;
        const std::string where = "group '" + group.name + "': ";
        float db = 0.0f;
        if (!jsonread::read(g, "volumeDb", db, why)) return bad(where + why);
        group.volumeDb = std::clamp(std::isfinite(db) ? db : 0.0f, kSilentDb, kMaxDb);
        group.gain = dbToGain(group.volumeDb);
        if (groups.empty()) {
            if (g.contains("parent")) return bad("the first group '" + group.name + "' is the root and has no parent");
        } else {
            if (!g.contains("parent") || !g["parent"].is_string())
                return bad("group '" + group.name + "' needs a \"parent\"");
            group.parent = indexIn(g["parent"].get<std::string>());
            if (group.parent < 0)
                return bad("group '" + group.name + "': parent '" + g["parent"].get<std::string>() +
                           "' must be declared before it");
        }
        if (g.contains("pitchShift")) {
            const auto& p = g["pitchShift"];
            if (!p.is_object()) return bad("group '" + group.name + "': \"pitchShift\" must be an object");
            group.effect = std::make_unique<PitchShiftEffect>(sampleRate_, blockSize_);
            float ratio = 1.0f;
            int window = 1024;
            if (!jsonread::read(p, "ratio", ratio, why) || !jsonread::read(p, "window", window, why))
                return bad(where + "pitchShift: " + why);
            group.effect->setRatio(ratio);
            group.effect->setWindow(window);
        }
        group.buffer.assign(2 * static_cast<std::size_t>(blockSize_), 0.0f);
        groups.push_back(std::move(group));
    }

    std::vector<Parameter> parameters;
    if (doc.contains("parameters")) {
        if (!doc["parameters"].is_array()) return bad("\"parameters\" must be an array");
        for (const auto& p : doc["parameters"]) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() || !p.contains("group") ||
                !p["group"].is_string())
                return bad("every parameter needs a \"name\" and a \"group\"");
            Parameter param;
            param.name = p["name"].get<std::string>();
            param.group = indexIn(p["group"].get<std::string>());
            if (param.group < 0) return bad("parameter '" + param.name + "' names an unknown group");
            std::string target = "volume", why;
            if (!jsonread::read(p, "target", target, why)) return bad("parameter '" + param.name + "': " + why);
            const auto* t = std::find_if(std::begin(kTargets), std::end(kTargets),
                                         [&](const TargetName& n) { return target == n.name; });
            if (t == std::end(kTargets)) return bad("parameter '" + param.name + "': unknown target '" + target + "'");
            param.target = t->target;
            if (param.target != Target::Volume && !groups[param.group].effect)
                return bad("parameter '" + param.name + "' needs a pitchShift on group '" + groups[param.group].name +
                           "'");
            for (const auto& other : parameters)
                if (other.name == param.name) return bad("parameter '" + param.name + "' is declared twice");
            parameters.push_back(std::move(param));
        }
    }

    {
        std::lock_guard lock(mutex_);
        groups_.swap(groups);
        parameters_.swap(parameters);
        for (auto& [id, s] : sources_) {
            int found = 0;
            for (std::size_t i = 0; i < groups_.size(); ++i)
                if (groups_[i].name == s->groupName) found = static_cast<int>(i);
            s->group = found;
            s->groupName = groups_[found].name;
        }
    }
    return true;  // the old groups (and their effects) are freed here, outside the lock
}

// The whole file is read before loadLayout() takes the lock, so a slow disk does not stall
// rendering.
bool AudioMixer::loadLayoutFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        log::error("audio: cannot open mixer layout '", path, "'; keeping the previous layout");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return loadLayout(text.str(), path);
}

// The caller must hold mutex_, and the index is good only while it does, since a layout swap can
// reorder the groups.
int AudioMixer::groupIndex(std::string_view name) const {
    for (std::size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AudioMixer::groupNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& g : groups_) names.push_back(g.name);
    return names;
}

bool AudioMixer::hasGroup(std::string_view name) const {
    std::lock_guard lock(mutex_);
    return groupIndex(name) >= 0;
}

// True means the parameter exists, not that the value was taken as given: a volume is clamped to
// kSilentDb..kMaxDb. Non-finite values are refused first because clamping would not stop a NaN.
bool AudioMixer::setFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        log::warn("audio: mixer parameter '", name, "' set to a non-finite value; ignored");
        return false;
    }
    std::lock_guard lock(mutex_);
    for (const auto& p : parameters_) {
        if (p.name != name) continue;
        Group& g = groups_[p.group];
        switch (p.target) {
            case Target::Volume:
                g.volumeDb = std::clamp(value, kSilentDb, kMaxDb);
                g.gain = dbToGain(g.volumeDb);
                break;
            case Target::Pitch: g.effect->setRatio(value); break;
            // Rounds to the nearest whole number, so 1023.6 asks for 1024.
            case Target::Window: g.effect->setWindow(static_cast<int>(std::lround(value))); break;
        }
        return true;
    }
    log::warn("audio: unknown mixer parameter '", name, "'");
    return false;
}

// Reads back the stored value, so a volume that was clamped on the way in differs from what the
// caller set.
std::optional<float> AudioMixer::getFloat(std::string_view name) const {
    std::lock_guard lock(mutex_);
    for (const auto& p : parameters_) {
        if (p.name != name) continue;
        const Group& g = groups_[p.group];
        switch (p.target) {
            case Target::Volume: return g.volumeDb;
            case Target::Pitch: return g.effect->ratio();
            case Target::Window: return static_cast<float>(g.effect->window());
        }
    }
    log::warn("audio: unknown mixer parameter '", name, "'");
    return std::nullopt;
}

// Reaches a group directly, with or without a parameter for it. It writes the same fields as a
// Volume parameter, so the later call wins and getFloat() sees the result.
bool AudioMixer::setGroupVolumeDb(std::string_view group, float db) {
    std::lock_guard lock(mutex_);
    const int i = groupIndex(group);
    if (i < 0 || !std::isfinite(db)) {
        log::warn("audio: cannot set volume of mixer group '", group, "'");
        return false;
    }
    groups_[i].volumeDb = std::clamp(db, kSilentDb, kMaxDb);
    groups_[i].gain = dbToGain(groups_[i].volumeDb);
    return true;
}

std::optional<float> AudioMixer::groupVolumeDb(std::string_view group) const {
    std::lock_guard lock(mutex_);
    const int i = groupIndex(group);
    if (i < 0) return std::nullopt;
    return groups_[i].volumeDb;
}

// ------------------------------------------------------------------------------------------
// Sources

AudioMixer::Source* AudioMixer::find(SourceId id) {
    // The caller holds mutex_ and must not keep the pointer after releasing it, since
    // destroySource() may then free the source.
    const auto it = sources_.find(id);
    if (it == sources_.end()) {
        log::warn("audio: unknown source ", id);
        return nullptr;
    }
    return it->second.get();
}

const AudioMixer::Source* AudioMixer::find(SourceId id) const { return const_cast<AudioMixer*>(this)->find(id); }

SourceId AudioMixer::createSource() {
    auto source = std::make_unique<Source>();
    // Allocated before the lock is taken. The ring starts as all zeros, and the full silentRun set
    // next says so, which lets renderBlock() skip the source until it is played.
    source->readout.assign(kReadoutSamples, 0.0f);
    source->silentRun = kReadoutSamples;
    std::lock_guard lock(mutex_);
    source->groupName = groups_[0].name;
    const SourceId id = nextId_++;
    // Skips 0 if the counter wraps round.
    if (nextId_ == 0) nextId_ = 1;
    sources_.emplace(id, std::move(source));
    return id;
}

void AudioMixer::destroySource(SourceId id) {
    decltype(sources_)::node_type node;
    {
        std::lock_guard lock(mutex_);
        // extract() only unlinks the entry, which is quick; an unknown id gives an empty node,
        // reported after the lock is released.
        node = sources_.extract(id);
    }
    if (node.empty()) log::warn("audio: destroying unknown source ", id);
}  // the source, its buffer and maybe its clip's last reference are freed here, unlocked

bool AudioMixer::isValid(SourceId id) const {
    std::lock_guard lock(mutex_);
    return sources_.count(id) != 0;
}

// Stops and rewinds even if the same clip is set again, so play() must follow. The swap leaves the
// old clip in the parameter.
void AudioMixer::setClip(SourceId id, AudioClipPtr clip) {
    std::unique_lock lock(mutex_);
    if (Source* s = find(id)) {
        s->clip.swap(clip);
        s->state = State::Stopped;
        s->position = 0.0;
    }
    lock.unlock();  // `clip` now holds the old clip; release it unlocked
}

AudioClipPtr AudioMixer::clip(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = find(id);
    return s ? s->clip : nullptr;
}

void AudioMixer::setVolume(SourceId id, float volume) {
    std::lock_guard lock(mutex_);
    // A non-finite volume becomes silence, so no NaN gets into the mix this way.
    if (Source* s = find(id)) s->volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}
float AudioMixer::volume(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = find(id);
    return s ? s->volume : 0.0f;
}
void AudioMixer::setPitch(SourceId id, float pitch) {
    std::lock_guard lock(mutex_);
    // The lower bound keeps the playback step above zero, so a playing source always moves forward
    // and a non-looping one comes to its end.
    if (Source* s = find(id)) s->pitch = std::isfinite(pitch) ? std::clamp(pitch, 0.05f, 8.0f) : 1.0f;
}
float AudioMixer::pitch(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = find(id);
    return s ? s->pitch : 1.0f;
}
void AudioMixer::setLoop(SourceId id, bool loop) {
    std::lock_guard lock(mutex_);
    // Read for each frame rendered, so clearing it during playback lets the clip run on to its end
    // and stop there.
    if (Source* s = find(id)) s->loop = loop;
}
bool AudioMixer::loop(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = find(id);
    return s && s->loop;
}
void AudioMixer::setMute(SourceId id, bool mute) {
    std::lock_guard lock(mutex_);
    // A muted source still moves on and still fills its readout; renderSource() only leaves it out
    // of the group's mix.
    if (Source* s = find(id)) s->mute = mute;
}
bool AudioMixer::mute(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = find(id);
    return s && s->mute;
}

bool AudioMixer::setGroup(SourceId id, std::string_view group) {
    std::lock_guard lock(mutex_);
    Source* s = find(id);
    if (!s) return false;
    // Looked up before anything is changed, so an unknown name leaves the source in its present
    // group.
    const int i = groupIndex(group);
    if (i < 0) {
        log::warn("audio: unknown mixer group '", group, "' for source ", id);
        return false;
    }
    s->group = i;
    s->groupName = groups_[i].name;  // short names: no allocation beyond small-string storage
    return true;
}

std::string AudioMixer::group(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = find(id);
    return s ? s->groupName : std::string();
}

// Starts by way of Scheduled even without a delay; the next rendered block turns it to Playing.
void AudioMixer::play(SourceId id, double delaySeconds) {
    std::lock_guard lock(mutex_);
    Source* s = find(id);
    if (!s) return;
    if (!s->clip) {
        log::warn("audio: source ", id, " played without a clip");
        return;
    }
    // Playing again restarts a source that is already running or waiting. A stopped or paused one
    // keeps its position, so setTime() before play() chooses where it starts.
    if (s->state == State::Playing || s->state == State::Scheduled) s->position = 0.0;
    const double delay = std::isfinite(delaySeconds) ? std::max(0.0, delaySeconds) : 0.0;
    // Counted in output frames, so pitch does not stretch it: 0.5 s at 48000 Hz is 24000 frames.
    s->delay = std::llround(delay * sampleRate_);
    s->state = State::Scheduled;
}

// The leftover delay may stay, because play() overwrites it.
void AudioMixer::stop(SourceId id) {
    std::lock_guard lock(mutex_);
    if (Source* s = find(id)) {
        s->state = State::Stopped;
        s->position = 0.0;
    }
}

void AudioMixer::pause(SourceId id) {
    std::lock_guard lock(mutex_);
    if (Source* s = find(id); s && (s->state == State::Playing || s->state == State::Scheduled)) {
        // A paused delay keeps what is left of it: Scheduled sources carry delay > 0.
        s->state = State::Paused;
    }
}

void AudioMixer::unpause(SourceId id) {
    std::lock_guard lock(mutex_);
    // Scheduled serves both cases. A source paused while playing has a delay of 0 and sounds from
    // the next block's first frame; one paused while waiting goes on with the rest of its delay.
    if (Source* s = find(id); s && s->state == State::Paused) s->state = State::Scheduled;
}

// A source still waiting out its delay counts as playing, a paused one does not.
bool AudioMixer::isPlaying(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = find(id);
    return s && (s->state == State::Playing || s->state == State::Scheduled);
}

double AudioMixer::time(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = find(id);
    // Clip time, not elapsed time: at pitch 2 it runs twice as fast as the output.
    return s && s->clip ? s->position / s->clip->sampleRate : 0.0;
}

void AudioMixer::setTime(SourceId id, double seconds) {
    std::lock_guard lock(mutex_);
    Source* s = find(id);
    if (!s || !s->clip || !std::isfinite(seconds)) return;
    // The position may be at most frames(), one past the last frame, where rendering stops the
    // source instead of reading a sample.
    s->position = std::clamp(seconds * s->clip->sampleRate, 0.0, static_cast<double>(s->clip->frames()));
}

std::int64_t AudioMixer::timeSamples(SourceId id) const {
    std::lock_guard lock(mutex_);
    const Source* s = find(id);
    // Drops the fraction: a position of 1000.7 reads as 1000.
    return s ? static_cast<std::int64_t>(s->position) : 0;
}

void AudioMixer::setTimeSamples(SourceId id, std::int64_t frame) {
    std::lock_guard lock(mutex_);
    Source* s = find(id);
    if (!s || !s->clip) return;
    s->position = static_cast<double>(std::clamp<std::int64_t>(frame, 0, static_cast<std::int64_t>(s->clip->frames())));
}

// Copies the newest samples, oldest first. The size of `out` must not exceed kReadoutSamples. In a
// ring of 8 with head 2, asking for 4 gives start 6, so slots 6 and 7 are copied first, then 0 and
// 1.
void AudioMixer::copyReadout(const Source& s, std::span<float> out) const {
    const std::size_t n = out.size();
    // The ring size is added before n is taken away, so the unsigned value cannot drop below zero.
    std::size_t start = (s.readoutHead + kReadoutSamples - n) % kReadoutSamples;
    const std::size_t first = std::min(n, kReadoutSamples - start);
    std::memcpy(out.data(), s.readout.data() + start, first * sizeof(float));
    std::memcpy(out.data() + first, s.readout.data(), (n - first) * sizeof(float));
}

void AudioMixer::getSpectrum(SourceId id, std::span<float> bins, SpectrumWindow window) const {
    if (!isValidSpectrumSize(bins.size())) {
        log::warn("audio: spectrum size ", bins.size(), " is not a power of two in ", kMinSpectrumBins, "..",
                  kMaxSpectrumBins);
        std::fill(bins.begin(), bins.end(), 0.0f);
        return;
    }
    std::lock_guard spectrumLock(spectrumMutex_);
    thread_local std::vector<float> samples;
    samples.resize(2 * bins.size());
    {
        std::lock_guard lock(mutex_);
        const Source* s = find(id);
        if (!s) {
            std::fill(bins.begin(), bins.end(), 0.0f);
            return;
        }
        s->analysed = true;
        copyReadout(*s, samples);
    }
    analyzer_.analyse(samples, bins, window);
}

void AudioMixer::getOutputData(SourceId id, std::span<float> out) const {
    // Cleared first because `out` may be longer than the ring. The samples go at its end, so the
    // extra room at the front stays silent.
    std::fill(out.begin(), out.end(), 0.0f);
    const std::size_t n = std::min<std::size_t>(out.size(), kReadoutSamples);
    std::lock_guard lock(mutex_);
    if (const Source* s = find(id)) {
        s->analysed = true;
        copyReadout(*s, out.subspan(out.size() - n));
    }
}

// ------------------------------------------------------------------------------------------
// Rendering

namespace {

// Sample `channel` of frame `i` of the clip, or silence outside it (wrapping when looping).
inline float at(const AudioClip& c, std::int64_t i, int channel, bool loop) {
    const auto frames = static_cast<std::int64_t>(c.frames());
    if (loop) {
        // The remainder keeps the sign of i, hence the correction: frame -1 of 100 becomes 99. The
        // clip must not be empty, which renderSource() checks before calling.
        i %= frames;
        if (i < 0) i += frames;
    } else if (i < 0) {
        i = 0;  // before the start: hold the first sample, so the start is not softened
    } else if (i >= frames) {
        return 0.0f;
    }
    return c.samples[static_cast<std::size_t>(i * c.channels + channel)];
}

// 4-point cubic Hermite (Catmull-Rom) interpolation between y1 and y2, t in 0..1.
inline float hermite(float y0, float y1, float y2, float y3, float t) {
    // The curve passes through y1 at t = 0 and y2 at t = 1. For 0, 0, 1, 1 at t = 0.5 the
    // coefficients are 0.5, 1.5 and -1, which give 0.5.
    const float c1 = 0.5f * (y2 - y0);
    const float c2 = y0 - 2.5f * y1 + 2.0f * y2 - 0.5f * y3;
    const float c3 = 0.5f * (y3 - y0) + 1.5f * (y1 - y2);
    return ((c3 * t + c2) * t + c1) * t + y1;
}

}  // namespace

// The position steps of renderSource without its samples, frame by frame as there, so a
// source that nobody hears ends and loops on the very frame it would have when heard.
void AudioMixer::moveOn(Source& s, int begin, int frames) {
    if (s.state == State::Playing && s.clip && s.clip->frames() > 0) {
        const double length = static_cast<double>(s.clip->frames());
        // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz mixer moves
        // 0.91875 each time.
        const double step = static_cast<double>(s.pitch) * s.clip->sampleRate / sampleRate_;
        // Adding the step once per frame builds up the same rounding as renderSource(); one
        // multiplication could end on a different frame.
        for (int f = begin; f < frames; ++f) {
            if (s.position >= length) {
                s.state = State::Stopped;
                s.position = 0.0;
                break;
            }
            s.position += step;
            if (s.loop && s.position >= length) s.position = std::fmod(s.position, length);
        }
    } else if (s.state == State::Playing) {
        s.state = State::Stopped;
    }
}

// Renders one block of a source: runs down the delay, fills scratch_, records the readout and adds
// to the group. With `heard` false nothing reaches the group, and unless the source is analysed
// only its position moves.
void AudioMixer::renderSource(Source& s, int frames, bool heard) {
    int begin = 0;
    bool sounded = false;
    if (s.state == State::Scheduled) {
        // A delay of 700 with blocks of 512 leaves 188 after the first block, and the second
        // starts the sound at its frame 188.
        if (s.delay >= frames) {
            s.delay -= frames;
            begin = frames;
        } else {
            begin = static_cast<int>(s.delay);
            s.delay = 0;
            s.state = State::Playing;
        }
    }
    if (!heard && !s.analysed) {
        moveOn(s, begin, frames);
        return;
    }
    // Clears the whole block, so the frames before a delayed start and after the clip's end are
    // silent in both readout and mix.
    std::fill(scratch_.begin(), scratch_.begin() + 2 * frames, 0.0f);
    if (s.state == State::Playing && s.clip && s.clip->frames() > 0) {
        const AudioClip& c = *s.clip;
        const double length = static_cast<double>(c.frames());
        const double step = static_cast<double>(s.pitch) * c.sampleRate / sampleRate_;
        const bool stereo = c.channels == 2;
        int f = begin;
        for (; f < frames; ++f) {
            if (s.position >= length) {  // only non-looping sources get here: loops wrap below
                s.state = State::Stopped;
                s.position = 0.0;
                break;
            }
            const auto i = static_cast<std::int64_t>(s.position);
            const float t = static_cast<float>(s.position - static_cast<double>(i));
            for (int ch = 0; ch < 2; ++ch) {
                const int src = stereo ? ch : 0;
                float v;
                // On a whole frame the sample is copied unchanged, without interpolation; a clip
                // at the mixer's rate and pitch 1 stays on whole frames if it starts on one.
                if (t == 0.0f) {
                    v = c.samples[static_cast<std::size_t>(i * c.channels + src)];
                } else {
                    v = hermite(at(c, i - 1, src, s.loop), at(c, i, src, s.loop), at(c, i + 1, src, s.loop),
                                at(c, i + 2, src, s.loop), t);
                }
                // Volume is applied here, so the readout follows the source's volume but not the
                // gain or effect of its group.
                scratch_[2 * f + ch] = v * s.volume;
                // Mono is worked out once, copied to the right side, and the second pass is
                // skipped.
                if (!stereo) {
                    scratch_[2 * f + 1] = v * s.volume;
                    break;
                }
            }
            s.position += step;
            // The remainder also copes with steps longer than the clip: with length 3, position 2
            // and step 8 go to 10, which wraps to 1.
            if (s.loop && s.position >= length) s.position = std::fmod(s.position, length);
        }
        sounded = f > begin;
    } else if (s.state == State::Playing) {
        s.state = State::Stopped;  // no clip or an empty one: nothing to play
    }

    // Readout (channel 0). Silence is written only until the ring is all silent.
    if (sounded) s.silentRun = 0;
    if (s.silentRun < kReadoutSamples) {
        bool allSilent = true;
        for (int f = 0; f < frames; ++f) {
            const float v = scratch_[2 * f];
            s.readout[s.readoutHead] = v;
            s.readoutHead = (s.readoutHead + 1) % kReadoutSamples;
            allSilent = allSilent && v == 0.0f;
        }
        s.silentRun = allSilent ? std::min(kReadoutSamples, s.silentRun + frames) : 0;
    }

    if (sounded && !s.mute && heard) {
        Group& g = groups_[s.group];
        for (int k = 0; k < 2 * frames; ++k) g.buffer[k] += scratch_[k];
        g.active = true;
    }
}

// `frames` must not exceed blockSize_, the size the group buffers and scratch_ are allocated for.
void AudioMixer::renderBlock(float* out, int frames) {
    for (auto& g : groups_) {
        std::fill(g.buffer.begin(), g.buffer.begin() + 2 * frames, 0.0f);
        g.active = false;
    }
    // A stopped source is still visited until its ring is silent, so a spectrum falls away after
    // the sound ends instead of freezing.
    for (auto& [id, s] : sources_)
        if (s->state != State::Stopped || s->silentRun < kReadoutSamples) renderSource(*s, frames);

    // Children sit after their parents, so walking backwards finishes each group before its parent.
    for (std::size_t gi = groups_.size(); gi-- > 0;) {
        Group& g = groups_[gi];
        if (g.effect) {
            // Runs even when nothing sounded into the group. While the effect reports itself
            // active the group counts as active too, so what it still puts out reaches the parent.
            g.effect->process(g.buffer.data(), frames, g.active);
            g.active = g.active || g.effect->isActive();
        }
        // Applied after the effect and before the sum, so gains multiply up the tree: 0.5 inside a
        // parent at 0.5 reaches the output at 0.25.
        if (g.gain != 1.0f)
            for (int k = 0; k < 2 * frames; ++k) g.buffer[k] *= g.gain;
        if (g.parent >= 0) {
            Group& p = groups_[g.parent];
            if (g.active) {
                for (int k = 0; k < 2 * frames; ++k) p.buffer[k] += g.buffer[k];
                p.active = true;
            }
        }
    }

    const float* master = groups_[0].buffer.data();
    for (int f = 0; f < frames; ++f) {
        float l = master[2 * f], r = master[2 * f + 1];
        // Dropped before the peak is measured: an infinite sample would drive limiterGain_ to 0,
        // and the gain carries over to later frames.
        if (!std::isfinite(l)) l = 0.0f;
        if (!std::isfinite(r)) r = 0.0f;
        // The louder side sets one gain for both, so limiting does not shift the stereo image.
        const float peak = std::max(std::fabs(l), std::fabs(r)) * limiterGain_;
        if (peak > kLimiterThreshold) {
            // Acts on this very frame. The peak already includes the old gain, so one at twice the
            // threshold halves the gain and lands on the threshold.
            limiterGain_ *= kLimiterThreshold / peak;
        } else if (limiterGain_ < 1.0f) {
            limiterGain_ += (1.0f - limiterGain_) * limiterRelease_;
            // Each step covers only a share of the gap, so the gain would creep towards 1; this
            // ends the recovery.
            if (limiterGain_ > 0.9999f) limiterGain_ = 1.0f;
            // Recovering must not push this frame back over the threshold.
            const float raw = std::max(std::fabs(l), std::fabs(r));
            if (raw * limiterGain_ > kLimiterThreshold) limiterGain_ = kLimiterThreshold / raw;
        }
        out[2 * f] = std::clamp(l * limiterGain_, -1.0f, 1.0f);
        out[2 * f + 1] = std::clamp(r * limiterGain_, -1.0f, 1.0f);
    }
    framesRendered_ += static_cast<std::uint64_t>(frames);
}

void AudioMixer::advanceBlock(int frames) {
    // Stopped sources matter here only if they are analysed and their ring still holds sound.
    // Groups, effects and the limiter are left as they are.
    for (auto& [id, s] : sources_)
        if (s->state != State::Stopped || (s->analysed && s->silentRun < kReadoutSamples))
            renderSource(*s, frames, false);
    framesRendered_ += static_cast<std::uint64_t>(frames);
}

void AudioMixer::advance(int frames) {
    while (frames > 0) {
        // The same block split and locking as render(), so delays and positions move on in the
        // same way.
        const int n = std::min(frames, blockSize_);
        {
            std::lock_guard lock(mutex_);
            advanceBlock(n);
        }
        frames -= n;
    }
}

void AudioMixer::setAnalysed(SourceId id, bool analysed) {
    std::lock_guard lock(mutex_);
    // Clearing the flag lets advance() go back to moving only the position; the next getSpectrum()
    // or getOutputData() sets it again.
    if (Source* s = find(id)) s->analysed = analysed;
}

// `interleavedOut` must hold two floats per frame. With blocks of 512, a request for 1200 frames
// is rendered as 512, 512 and 176, and control calls can get in between.
void AudioMixer::render(float* interleavedOut, int frames) {
    while (frames > 0) {
        const int n = std::min(frames, blockSize_);
        {
            // Locked per block, so a big device buffer never holds the game off for long.
            std::lock_guard lock(mutex_);
            renderBlock(interleavedOut, n);
        }
        interleavedOut += 2 * n;
        frames -= n;
    }
}

}  // namespace engine
