#pragma once
// Plays an AnimatorController: per layer a current state (and, during a fade, the state being
// entered), parameters that drive transitions, and a pose of named float channels.
//
// The animator knows nothing of what channels mean. Its owner asks for a channel's index once
// (channelIndex("Head.rotation")), gives it a bind value (setDefaultValue), and after update()
// reads pose()[index]. Channel indices are the animator's own and stay valid for its lifetime,
// also across setController(). Events are handed to the callback set with setEventCallback.
//
// Rules worth knowing (docs/animation-format.md has the full list):
// - play() switches at once, crossFade() fades over a fraction of the *target* state's length
//   (crossFadeInFixedTime() in seconds); a transition from the controller fades over a fraction
//   of its *source* state's length (or its fixed seconds).
// - During a fade currentStateName() is the source state, nextStateName() the destination; once
//   the fade is over the destination is the current state.
// - Events fire once per pass through their time, also on loop wraps; events at the start time
//   of a state fire on the first update after entering it; during a fade both states fire.
//   A layer whose weight is 0 fires no events.
// - Nothing here throws; a bad call (unknown state, layer or parameter) logs an error and
//   changes nothing.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

class Animator {
public:
    using EventCallback = std::function<void(const AnimationEvent&)>;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    // Swaps the controller. Each layer keeps its current state (by name) and normalised time
    // where the new controller has that state on the same layer index, else it starts the
    // layer's default state. Parameters keep their values where name and type match; layer
    // weights are kept by layer index. A fade in progress ends at its destination. Setting the
    // controller already held does nothing.
    void setController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

    // Layers and states.
    int layerCount() const;
    int layerIndex(std::string_view layerName) const;  // -1 when absent
    bool hasState(std::string_view stateName, int layer = 0) const;
    // Switches to the state at once (cancelling any fade), starting at normalizedTime (0..1 of
    // its length). Always restarts, also when the state is already playing.
    bool play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    // Fades to the state over normalizedDuration x the target state's length. A duration of 0 is
    // play(). Asking again for the state already being faded to does nothing, so calling this
    // every frame is harmless. Fading to the current state restarts it, fading from its pose.
    bool crossFade(std::string_view stateName, float normalizedDuration, int layer = 0, float normalizedTime = 0);
    bool crossFadeInFixedTime(std::string_view stateName, float seconds, int layer = 0, float normalizedTime = 0);
    void setLayerWeight(int layer, float weight);            // clamped to 0..1
    float layerWeight(int layer) const;                      // 0 for an unknown layer
    std::string_view currentStateName(int layer = 0) const;  // "" for an unknown layer or no controller
    std::string_view nextStateName(int layer = 0) const;     // "" unless in a fade
    bool isInTransition(int layer = 0) const;
    // Time in the current state as a fraction of its length; the integer part counts loops.
    float normalizedTime(int layer = 0) const;
    float transitionProgress(int layer = 0) const;  // 0..1 during a fade, 0 otherwise

    // Parameters. Setting an unknown name or the wrong type logs an error and changes nothing.
    bool hasParameter(std::string_view name) const;
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;
    void setInteger(std::string_view name, int value);
    int getInteger(std::string_view name) const;
    // A trigger stays set until a transition that tests it is taken, or resetTrigger().
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    void setSpeed(float speed) { speed_ = speed > 0 ? speed : 0; }  // global rate multiplier, >= 0
    float speed() const { return speed_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }  // a disabled animator ignores update()
    bool enabled() const { return enabled_; }

    // Back to the start: every layer in its default state at time 0, parameters, triggers and
    // layer weights at their controller defaults, the pose at the bind values.
    void rebind();

    // Advances time by dt seconds (negative or non-finite counts as 0), fires events, takes
    // transitions and writes the pose. Events run synchronously and may call back into the
    // animator (play, setController...); a nested update() is refused.
    void update(float dt);

    // Channels and the pose.
    int channelIndex(std::string_view channel);                   // finds or adds; stable for the animator's life
    int findChannel(std::string_view channel) const;              // -1 when absent
    void setDefaultValue(std::string_view channel, float value);  // the bind value, used where nothing animates it
    void setDefaultValue(int channel, float value);
    float defaultValue(int channel) const;
    float value(int channel) const;  // the pose after the last update; 0 if unknown
    float value(std::string_view channel) const;
    std::span<const float> pose() const { return pose_; }
    const std::vector<std::string>& channelNames() const { return channels_; }

    void setEventCallback(EventCallback callback) { onEvent_ = std::move(callback); }

private:
    struct Playback {
        int state = -1;
        // Seconds since the state started, scaled by its speed; grows past the length on loops.
        // Double so that an idle looping for hours still advances by exact frame steps.
        double time = 0;
        double prevTime = 0;  // time before the last advance, for exit-time crossings
        bool fresh = true;    // entered since the last advance: events at the start time are still due
    };
    struct LayerRuntime {
        Playback current;
        Playback next;  // the destination while inTransition
        bool inTransition = false;
        bool fromSnapshot = false;  // the fade starts from a frozen pose, not from `current`
        float fadeElapsed = 0;      // seconds
        float fadeDuration = 0;     // seconds, > 0 while inTransition
        float weight = 1;
        std::vector<float> snapshotValue, snapshotCover;  // per animator channel, when fromSnapshot
    };

    bool validLayer(int layer, const char* what) const;
    int stateFor(std::string_view stateName, int layer, const char* what) const;
    void startLayer(int layer, int state, float normalizedTime);
    bool beginFade(int layer, int state, float seconds, float normalizedTime);
    void snapshotLayer(int layer);
    void advance(int layer, Playback& playback, double dt, bool collectEvents);
    void collectEvents(const AnimationClip& clip, bool loop, double from, double to, bool inclusive);
    bool transitionReady(int layer, const AnimatorTransition& t) const;
    void takeTransition(int layer, const AnimatorTransition& t);
    void evaluateTransitions(int layer);
    void accumulate(int layer, const Playback& playback, float weight);
    void evaluateLayerSources(int layer);
    void evaluatePose();
    void rebuildChannelMap();
    int parameterFor(std::string_view name, ParameterType type, const char* what) const;
    void resetRuntime();
    int addChannel(std::string_view channel);
    std::string describe() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerRuntime> layers_;
    std::vector<float> parameters_;  // by controller parameter index
    std::vector<int> channelMap_;    // controller channel index -> animator channel index
    std::vector<std::string> channels_;
    std::vector<float> defaults_;                 // bind value per animator channel
    std::vector<float> pose_;                     // per animator channel
    std::vector<float> accValue_, accCover_;      // scratch: weighted sums for one layer
    std::vector<const AnimationEvent*> pending_;  // collected during update(), point into the controller's clips
    EventCallback onEvent_;
    float speed_ = 1;
    bool enabled_ = true;
    bool updating_ = false;
};

}  // namespace engine
