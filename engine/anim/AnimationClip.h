#pragma once
// An animation clip: keyframed float tracks, one per named channel ("Head.rotation", "Mouth.open"),
// plus events at times that the owner turns into calls of operations by name.
//
// A clip is immutable once loaded and shared by every animator whose controller holds it.
// Invariants (the loader guarantees them): length > 0; every track has at least one key and its
// keys are sorted by time; event times lie in [0, length] and events are sorted by time.
#include <string>
#include <vector>

namespace engine {

// How a key's value carries on to the next key (the segment that starts at this key).
enum class Interpolation {
    Linear,  // straight line to the next key's value
    Step,    // holds this key's value until the next key
    Smooth,  // cubic ease in and out (zero slope at both keys), for soft starts and stops
};

struct Keyframe {
    float time = 0;   // seconds from the clip start, >= 0
    float value = 0;  // the channel's value at that time, in the channel's own unit
    Interpolation interpolation = Interpolation::Linear;
};

struct AnimationTrack {
    std::string channel;         // channel name, e.g. "Head.rotation"
    int channelIndex = -1;       // index into the owning controller's channel table
    std::vector<Keyframe> keys;  // sorted by time, never empty
};

// What an event hands to the operation it names.
enum class EventArgument { None, String, Int, Float };

struct AnimationEvent {
    float time = 0;        // seconds from the clip start, 0..length
    std::string function;  // the operation to call by name, never empty
    EventArgument argument = EventArgument::None;
    std::string stringValue;  // set when argument == String
    int intValue = 0;         // set when argument == Int
    float floatValue = 0;     // set when argument == Float
    std::string clip;         // the clip it belongs to, so an unknown operation can be reported with its source
};

struct AnimationClip {
    std::string name;
    float length = 1;   // seconds, > 0
    bool loop = false;  // wraps at length when true, holds the last frame when false
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // sorted by time
};

// The value of a track at clip time `time` (seconds, already wrapped or clamped into the clip).
// Before the first key it is the first key's value, after the last key the last key's value.
float sampleTrack(const std::vector<Keyframe>& keys, float time);

// Maps an animator's local time (seconds since the state started, may exceed the length) to the
// time inside the clip: wrapped for a looping clip, held at the length otherwise.
float clipTime(float localTime, float length, bool loop);

}  // namespace engine
