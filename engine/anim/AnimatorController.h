#pragma once
// An animator controller: the immutable description of a state machine that animators play.
// It holds its parameters, its layers (each a set of states with transitions) and the clips
// those states play, with every channel name the clips animate resolved to an index once.
//
// Invariants (the loader guarantees them, code that builds one by hand must call finalize()):
// every index below (clip, state, parameter, channel) is valid or -1 where allowed; every layer
// has at least one state and a valid default state; names are unique within their list.
// Shared between animators as std::shared_ptr<const AnimatorController>.
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class ParameterType { Bool, Float, Int, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1; ints are stored exactly as floats
};

enum class ConditionMode {
    If,        // bool or trigger is set
    IfNot,     // bool is clear
    Greater,   // float or int above threshold
    Less,      // float or int below threshold
    Equals,    // int equals threshold
    NotEqual,  // int differs from threshold
};

struct TransitionCondition {
    int parameter = -1;  // index into parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = -1;  // state index in the same layer
    bool hasExitTime = false;
    float exitTime = 1;  // normalised time of the source state (1 = its end), >= 0
    float duration = 0;  // fade length: a fraction of the source state's length, or seconds if fixedDuration
    bool fixedDuration = false;
    float offset = 0;                             // normalised time at which the destination starts, 0..1
    bool canTransitionToSelf = false;             // Any State transitions only: may restart the current state
    std::vector<TransitionCondition> conditions;  // all must hold
};

struct AnimatorState {
    std::string name;
    int clip = -1;      // index into clips, -1 = an empty state (animates nothing)
    float speed = 1;    // playback rate, >= 0
    bool loop = false;  // the clip's loop flag unless the state overrides it
    std::vector<AnimatorTransition> transitions;
};

enum class LayerBlending {
    Override,  // lerps the channels it animates toward its pose by the layer weight
    Additive,  // adds weight x (value - bind value) for the channels it animates
};

struct AnimatorLayer {
    std::string name;
    float defaultWeight = 1;  // 0..1
    LayerBlending blending = LayerBlending::Override;
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;  // checked before the current state's own

    int findState(std::string_view stateName) const;  // -1 when absent
};

struct AnimatorController {
    std::string name;
    std::string source;  // the file it was loaded from, for messages
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    std::vector<AnimationClip> clips;
    std::vector<std::string> channels;  // every channel any clip animates; index = AnimationTrack::channelIndex

    int findParameter(std::string_view parameterName) const;  // -1 when absent
    int findLayer(std::string_view layerName) const;
    int findClip(std::string_view clipName) const;
    int findChannel(std::string_view channelName) const;

    // Length in seconds of a state: its clip's length, or 1 s for an empty state so that exit
    // times and normalised fades still mean something.
    float stateLength(int layer, int state) const;
    bool stateLoops(int layer, int state) const;

    // Rebuilds the channel table from the clips' tracks and sorts keys and events. Call after
    // building a controller by hand; the loader does it.
    void finalize();
};

}  // namespace engine
