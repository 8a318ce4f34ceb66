#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A stalled frame can cover many loops of a short clip; its events fire for at most this many
// passes, so one long frame cannot flood the game with calls.
constexpr double kMaxEventPasses = 64;

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

const char* parameterTypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Bool: return "bool";
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
        case ParameterType::Trigger: return "trigger";
    }
    return "?";
}

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { setController(std::move(controller)); }

std::string Animator::describe() const {
    return controller_ ? "animator (controller \"" + controller_->name + "\")"
                       : std::string("animator (no controller)");
}

// ---- controller -----------------------------------------------------------------------------

void Animator::setController(std::shared_ptr<const AnimatorController> controller) {
    if (controller == controller_) return;
    struct Kept {
        std::string state;
        float normalizedTime;
        float weight;
    };
    std::vector<Kept> kept;
    for (int l = 0; l < layerCount(); ++l) {
        const auto& L = layers_[l];
        const bool fading = L.inTransition;
        kept.push_back(
            {std::string(fading ? nextStateName(l) : currentStateName(l)),
             fading ? static_cast<float>(L.next.time / controller_->stateLength(l, L.next.state)) : normalizedTime(l),
             L.weight});
    }
    struct KeptParameter {
        std::string name;
        ParameterType type;
        float value;
    };
    std::vector<KeptParameter> keptParameters;
    if (controller_)
        for (size_t i = 0; i < controller_->parameters.size(); ++i)
            keptParameters.push_back(
                {controller_->parameters[i].name, controller_->parameters[i].type, parameters_[i]});

    controller_ = std::move(controller);
    rebuildChannelMap();
    resetRuntime();
    if (!controller_) return;
    for (const auto& p : keptParameters) {
        const int i = controller_->findParameter(p.name);
        if (i >= 0 && controller_->parameters[i].type == p.type) parameters_[i] = p.value;
    }
    for (int l = 0; l < layerCount() && l < static_cast<int>(kept.size()); ++l) {
        layers_[l].weight = kept[l].weight;
        const int state = controller_->layers[l].findState(kept[l].state);
        if (state < 0) continue;  // resetRuntime() left it in its default state
        startLayer(l, state, kept[l].normalizedTime);
        // The same state carries on, so its start events have already fired.
        layers_[l].current.fresh = false;
    }
}

// Translates controller channel numbers to animator channel numbers, adding names not seen before.
// Channels from earlier controllers are not removed, so indices held by the owner stay valid.
void Animator::rebuildChannelMap() {
    channelMap_.clear();
    if (!controller_) return;
    for (const auto& name : controller_->channels) channelMap_.push_back(channelIndex(name));
}

void Animator::resetRuntime() {
    layers_.clear();
    parameters_.clear();
    pose_ = defaults_;
    if (!controller_) return;
    for (const auto& p : controller_->parameters)
        parameters_.push_back(p.type == ParameterType::Trigger ? 0.f : p.defaultValue);
    layers_.resize(controller_->layers.size());
    for (int l = 0; l < layerCount(); ++l) {
        layers_[l].weight = controller_->layers[l].defaultWeight;
        startLayer(l, controller_->layers[l].defaultState, 0);
    }
}

void Animator::rebind() { resetRuntime(); }

// ---- layers and states ----------------------------------------------------------------------

int Animator::layerCount() const { return static_cast<int>(layers_.size()); }

int Animator::layerIndex(std::string_view layerName) const {
    return controller_ ? controller_->findLayer(layerName) : -1;
}

// Without a controller there are no layers, so this fails for every index. Success therefore also
// tells the caller that controller_ may be dereferenced, which stateFor relies on.
bool Animator::validLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < layerCount()) return true;
    log::error(describe(), ": ", what, ": no layer ", layer, " (it has ", layerCount(), ")");
    return false;
}

int Animator::stateFor(std::string_view stateName, int layer, const char* what) const {
    if (!validLayer(layer, what)) return -1;
    const auto& L = controller_->layers[layer];
    const int state = L.findState(stateName);
    if (state < 0)
        log::error(describe(), ": ", what, ": no state \"", stateName, "\" on layer ", layer, " \"", L.name, "\"");
    return state;
}

// Looks up directly instead of through stateFor, because asking whether a state exists is not an
// error and must not be logged.
bool Animator::hasState(std::string_view stateName, int layer) const {
    return controller_ && layer >= 0 && layer < layerCount() && controller_->layers[layer].findState(stateName) >= 0;
}

void Animator::startLayer(int layer, int state, float normalizedTime) {
    auto& L = layers_[layer];
    const double t =
        std::max(0.f, finiteOr(normalizedTime, 0)) * static_cast<double>(controller_->stateLength(layer, state));
    L.current = Playback{state, t, t, true};
    L.next = Playback{};
    L.inTransition = false;
    L.fromSnapshot = false;
    L.fadeElapsed = L.fadeDuration = 0;
}

bool Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    const int state = stateFor(stateName, layer, "play");
    if (state < 0) return false;
    startLayer(layer, state, normalizedTime);
    return true;
}

bool Animator::crossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedTime) {
    const int state = stateFor(stateName, layer, "crossFade");
    if (state < 0) return false;
    // The duration is a fraction of the target's length: 0.25 of a 2 s state fades for 0.5 s.
    const float seconds = std::max(0.f, finiteOr(normalizedDuration, 0)) * controller_->stateLength(layer, state);
    return beginFade(layer, state, seconds, normalizedTime);
}

bool Animator::crossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedTime) {
    const int state = stateFor(stateName, layer, "crossFadeInFixedTime");
    if (state < 0) return false;
    return beginFade(layer, state, std::max(0.f, finiteOr(seconds, 0)), normalizedTime);
}

bool Animator::beginFade(int layer, int state, float seconds, float normalizedTime) {
    auto& L = layers_[layer];
    if (L.inTransition && L.next.state == state) return true;  // already on its way there
    if (!(seconds > 0)) {
        startLayer(layer, state, normalizedTime);
        return true;
    }
    // Interrupting a fade, or restarting the current state: fade from the pose as it is now,
    // so nothing jumps.
    if (L.inTransition || L.current.state == state) {
        snapshotLayer(layer);
        if (L.inTransition) L.current = L.next;
        L.fromSnapshot = true;
    } else {
        L.fromSnapshot = false;
    }
    const double t =
        std::max(0.f, finiteOr(normalizedTime, 0)) * static_cast<double>(controller_->stateLength(layer, state));
    L.next = Playback{state, t, t, true};
    L.inTransition = true;
    L.fadeElapsed = 0;
    L.fadeDuration = seconds;
    return true;
}

void Animator::setLayerWeight(int layer, float weight) {
    if (!validLayer(layer, "setLayerWeight")) return;
    // Checked separately because clamp would let NaN through, and it would then spread into the
    // pose.
    if (!std::isfinite(weight)) {
        log::error(describe(), ": setLayerWeight: weight for layer ", layer, " is not a number");
        return;
    }
    layers_[layer].weight = std::clamp(weight, 0.f, 1.f);
}

float Animator::layerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].weight : 0.f;
}

std::string_view Animator::currentStateName(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return controller_->layers[layer].states[layers_[layer].current.state].name;
}

std::string_view Animator::nextStateName(int layer) const {
    if (layer < 0 || layer >= layerCount() || !layers_[layer].inTransition) return {};
    return controller_->layers[layer].states[layers_[layer].next.state].name;
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[layer].inTransition;
}

float Animator::normalizedTime(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0;
    const auto& P = layers_[layer].current;
    // A looping state's time is not wrapped, so 5 s in a 2 s state gives 2.5: two full passes and
    // half of the third.
    return static_cast<float>(P.time / controller_->stateLength(layer, P.state));
}

float Animator::transitionProgress(int layer) const {
    if (!isInTransition(layer)) return 0;
    const auto& L = layers_[layer];
    return std::clamp(L.fadeElapsed / L.fadeDuration, 0.f, 1.f);
}

// ---- parameters -----------------------------------------------------------------------------

int Animator::parameterFor(std::string_view name, ParameterType type, const char* what) const {
    const int i = controller_ ? controller_->findParameter(name) : -1;
    if (i < 0) {
        log::error(describe(), ": ", what, ": no parameter \"", name, "\"");
        return -1;
    }
    if (controller_->parameters[i].type != type) {
        log::error(describe(), ": ", what, ": parameter \"", name, "\" is a ",
                   parameterTypeName(controller_->parameters[i].type), ", not a ", parameterTypeName(type));
        return -1;
    }
    return i;
}

bool Animator::hasParameter(std::string_view name) const {
    return controller_ && controller_->findParameter(name) >= 0;
}

void Animator::setBool(std::string_view name, bool value) {
    if (int i = parameterFor(name, ParameterType::Bool, "setBool"); i >= 0) parameters_[i] = value ? 1.f : 0.f;
}
bool Animator::getBool(std::string_view name) const {
    const int i = parameterFor(name, ParameterType::Bool, "getBool");
    return i >= 0 && parameters_[i] != 0;
}
void Animator::setFloat(std::string_view name, float value) {
    if (!std::isfinite(value)) {
        log::error(describe(), ": setFloat: value for \"", name, "\" is not a number");
        return;
    }
    if (int i = parameterFor(name, ParameterType::Float, "setFloat"); i >= 0) parameters_[i] = value;
}
float Animator::getFloat(std::string_view name) const {
    const int i = parameterFor(name, ParameterType::Float, "getFloat");
    return i >= 0 ? parameters_[i] : 0.f;
}
void Animator::setInteger(std::string_view name, int value) {
    if (int i = parameterFor(name, ParameterType::Int, "setInteger"); i >= 0)
        parameters_[i] = static_cast<float>(value);
}
int Animator::getInteger(std::string_view name) const {
    const int i = parameterFor(name, ParameterType::Int, "getInteger");
    return i >= 0 ? static_cast<int>(parameters_[i]) : 0;
}
void Animator::setTrigger(std::string_view name) {
    if (int i = parameterFor(name, ParameterType::Trigger, "setTrigger"); i >= 0) parameters_[i] = 1;
}
void Animator::resetTrigger(std::string_view name) {
    if (int i = parameterFor(name, ParameterType::Trigger, "resetTrigger"); i >= 0) parameters_[i] = 0;
}

// ---- time, events, transitions --------------------------------------------------------------

void Animator::update(float dt) {
    if (!enabled_ || !controller_) return;
    if (updating_) {
        log::error(describe(), ": update called from inside an animation event; ignored");
        return;
    }
    updating_ = true;
    // Clears the flag on every way out of update, including an exception thrown by the event
    // callback. Otherwise all later updates would be refused.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{updating_};
    const auto keepAlive = controller_;  // events may swap the controller; theirs stays valid until dispatched
    const double step = (std::isfinite(dt) && dt > 0 ? dt : 0.0) * speed_;
    pending_.clear();

    for (int l = 0; l < layerCount(); ++l) {
        auto& L = layers_[l];
        // Decided once per layer, so both sides of a fade follow the same rule. A layer of weight
        // 0 still advances and takes transitions; it just stays silent.
        const bool fire = L.weight > 0;
        // In a fade from a snapshot the source is a frozen pose, so its playback stands still. In
        // an ordinary fade both states keep moving.
        if (!(L.inTransition && L.fromSnapshot)) advance(l, L.current, step, fire);
        if (L.inTransition) {
            advance(l, L.next, step, fire);
            L.fadeElapsed += static_cast<float>(step);
            if (L.fadeElapsed >= L.fadeDuration) {
                // The whole playback is moved over, including the time before this advance, so an
                // exit time the destination crossed in this very update is still seen by
                // evaluateTransitions below.
                L.current = L.next;
                L.next = Playback{};
                L.inTransition = false;
                L.fromSnapshot = false;
            }
        }
        if (!L.inTransition) {
            // Transitions are considered only outside a fade and at most one is taken per layer
            // and update, so a chain of instant transitions moves on one state per frame.
            evaluateTransitions(l);
            // A state entered just now fires its start events in this same update.
            Playback& entered = L.inTransition ? L.next : L.current;
            // With a step of 0 the interval shrinks to a single point, so only events at exactly
            // the entry time fire. It also clears the fresh flag, which keeps the next update from
            // firing them again.
            if (entered.fresh) advance(l, entered, 0, fire);
        }
    }

    // Events go out after all layers have moved and before the pose is built, so a play() or a
    // controller swap made in the callback already shows in this update's pose. Events already
    // collected are still delivered.
    if (!pending_.empty() && onEvent_) {
        const auto callback = onEvent_;  // the callback may replace itself
        for (const AnimationEvent* event : pending_) callback(*event);
    }
    pending_.clear();
    evaluatePose();
}

void Animator::advance(int layer, Playback& playback, double dt, bool collect) {
    const auto& state = controller_->layers[layer].states[playback.state];
    const double to = playback.time + dt * state.speed;
    // A state without a clip has no events, but its time still runs, so exit times work on it.
    if (collect && state.clip >= 0)
        collectEvents(controller_->clips[state.clip], state.loop, playback.time, to, playback.fresh);
    playback.prevTime = playback.time;
    playback.time = to;
    // Cleared even when nothing is collected: start events missed at weight 0 are dropped, not
    // delivered once the weight rises.
    playback.fresh = false;
}

void Animator::collectEvents(const AnimationClip& clip, bool loop, double from, double to, bool inclusive) {
    if (clip.events.empty() || to < from) return;
    // The interval excludes its start and includes its end, so an event exactly on a frame
    // boundary fires in one frame and not again in the next. The inclusive flag admits the start
    // for a state just entered.
    auto due = [&](double t) { return (t > from || (inclusive && t >= from)) && t <= to; };
    if (!loop) {
        for (const auto& e : clip.events)
            if (due(e.time)) pending_.push_back(&e);
        return;
    }
    // Each event is tried at its time in every pass touched. With length 2 and a step from 1.9 to
    // 4.1, passes 0 to 2 are tried: an event at 0 fires for 2 and 4, one at 1 fires for 3.
    const double length = clip.length;
    const double last = std::floor(to / length);
    // When the step covers too many passes the latest ones are kept: from pass 0 to pass 100, only
    // 37 to 100 are tried, which is 64.
    const double first = std::max(std::floor(from / length), last - (kMaxEventPasses - 1));
    for (double pass = first; pass <= last; ++pass)
        for (const auto& e : clip.events)
            if (due(pass * length + e.time)) pending_.push_back(&e);
}

// Only tests and changes nothing, so a trigger survives a transition that turns out not to be
// ready.
bool Animator::transitionReady(int layer, const AnimatorTransition& t) const {
    const auto& P = layers_[layer].current;
    if (t.hasExitTime) {
        const double length = controller_->stateLength(layer, P.state);
        const double before = P.prevTime / length, now = P.time / length;
        bool reached;
        if (controller_->stateLoops(layer, P.state) && t.exitTime < 1) {
            // On a loop the exit comes round again every pass: is there a pass whose exit point
            // was crossed during the last advance?
            const double pass = std::max(0.0, std::floor(before - t.exitTime) + 1);
            // For exit time 0.75 and an advance from 1.70 to 1.80, the pass is floor(0.95) + 1 =
            // 1, and 1.75 lies in between, so the exit is reached. The next chance is 2.75:
            // conditions that become true at 1.9 wait until then.
            reached = pass + t.exitTime > before && pass + t.exitTime <= now;
        } else {
            // Without repeating passes the exit point is a plain threshold and stays reached, so
            // conditions may become true later. On a loop, an exit time of 2.5 means two and a
            // half passes.
            reached = now >= t.exitTime;
        }
        if (!reached) return false;
    }
    // All conditions must hold. With an empty list the exit time alone decides, and without one
    // the transition is ready at once.
    for (const auto& c : t.conditions) {
        const float v = parameters_[c.parameter];
        bool holds = false;
        switch (c.mode) {
            case ConditionMode::If: holds = v != 0; break;
            case ConditionMode::IfNot: holds = v == 0; break;
            case ConditionMode::Greater: holds = v > c.threshold; break;
            case ConditionMode::Less: holds = v < c.threshold; break;
            case ConditionMode::Equals: holds = v == c.threshold; break;
            case ConditionMode::NotEqual: holds = v != c.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Triggers are consumed here, once the transition is certain. Parameters are shared by all layers,
// so a trigger used by a lower layer is already cleared when higher layers are evaluated in the
// same update.
void Animator::takeTransition(int layer, const AnimatorTransition& t) {
    for (const auto& c : t.conditions)
        if (controller_->parameters[c.parameter].type == ParameterType::Trigger) parameters_[c.parameter] = 0;
    const int source = layers_[layer].current.state;
    // Here the fraction refers to the state being left: 0.25 of a 2 s source fades for 0.5 s.
    const float seconds = t.fixedDuration ? t.duration : t.duration * controller_->stateLength(layer, source);
    beginFade(layer, t.destination, seconds, t.offset);
}

void Animator::evaluateTransitions(int layer) {
    const auto& L = controller_->layers[layer];
    const int current = layers_[layer].current.state;
    // Any-state transitions go before the state's own, and within each list the first ready one
    // wins, so the order in the controller is the priority.
    for (const auto& t : L.anyStateTransitions) {
        // Without this skip, a condition that stays true would restart the destination again and
        // again.
        if (t.destination == current && !t.canTransitionToSelf) continue;
        if (transitionReady(layer, t)) return takeTransition(layer, t);
    }
    for (const auto& t : L.states[current].transitions)
        if (transitionReady(layer, t)) return takeTransition(layer, t);
}

// ---- pose -----------------------------------------------------------------------------------
//
// Each layer sums its sources (one state, or two during a fade) per channel as weighted value
// and weighted coverage: a source covers the channels its clip animates. A channel covered by
// only one side of a fade is handed over smoothly to the layers below instead of snapping.

void Animator::accumulate(int layer, const Playback& playback, float weight) {
    if (weight <= 0) return;
    const auto& state = controller_->layers[layer].states[playback.state];
    // A state without a clip adds neither value nor coverage, so whatever lies below shows
    // through.
    if (state.clip < 0) return;
    const auto& clip = controller_->clips[state.clip];
    // Wrap in double first: a float of an hours-long time would lose the frame's fraction.
    const double local = state.loop ? std::fmod(playback.time, static_cast<double>(clip.length)) : playback.time;
    const float t = clipTime(static_cast<float>(local), clip.length, state.loop);
    for (const auto& track : clip.tracks) {
        // Tracks carry the controller's channel numbers, while the sums are indexed by the
        // animator's.
        const int ch = channelMap_[track.channelIndex];
        accValue_[ch] += weight * sampleTrack(track.keys, t);
        accCover_[ch] += weight;
    }
}

// Leaves the layer's sums in accValue_ and accCover_ without applying the layer weight. Both
// evaluatePose and snapshotLayer build on this result.
void Animator::evaluateLayerSources(int layer) {
    std::fill(accValue_.begin(), accValue_.end(), 0.f);
    std::fill(accCover_.begin(), accCover_.end(), 0.f);
    const auto& L = layers_[layer];
    if (!L.inTransition) {
        accumulate(layer, L.current, 1);
        return;
    }
    const float u = std::clamp(L.fadeElapsed / L.fadeDuration, 0.f, 1.f);
    if (L.fromSnapshot) {
        // Channels added after the snapshot was taken lie beyond its end and get nothing from it.
        const size_t n = std::min(L.snapshotValue.size(), accValue_.size());
        for (size_t ch = 0; ch < n; ++ch) {
            // The snapshot holds an averaged value, so it is multiplied by its coverage again to
            // match the weighted sums from accumulate.
            accValue_[ch] += (1 - u) * L.snapshotCover[ch] * L.snapshotValue[ch];
            accCover_[ch] += (1 - u) * L.snapshotCover[ch];
        }
    } else {
        accumulate(layer, L.current, 1 - u);
    }
    // The two sides' weights add up to 1. A quarter into the fade, a channel animated by both has
    // coverage 1, and one animated only by the source has 0.75.
    accumulate(layer, L.next, u);
}

void Animator::snapshotLayer(int layer) {
    evaluateLayerSources(layer);
    auto& L = layers_[layer];
    L.snapshotValue.resize(accValue_.size());
    L.snapshotCover.resize(accCover_.size());
    for (size_t ch = 0; ch < accValue_.size(); ++ch) {
        const float cover = accCover_[ch];
        // Dividing by the coverage turns the sum back into a plain value. Channels nobody covered
        // get 0, which has no effect because their coverage is 0 too.
        L.snapshotValue[ch] = cover > 0 ? accValue_[ch] / cover : 0.f;
        L.snapshotCover[ch] = std::min(cover, 1.f);
    }
}

void Animator::evaluatePose() {
    // Each pose starts again from the bind values, so nothing builds up between frames and a
    // channel that is no longer animated returns to its default.
    std::copy(defaults_.begin(), defaults_.end(), pose_.begin());
    for (int l = 0; l < layerCount(); ++l) {
        const float w = layers_[l].weight;
        if (w <= 0) continue;
        evaluateLayerSources(l);
        const bool additive = controller_->layers[l].blending == LayerBlending::Additive;
        for (size_t ch = 0; ch < pose_.size(); ++ch) {
            const float cover = accCover_[ch];
            if (cover <= 0) continue;
            if (additive) {
                // Adds only the offset from the bind value, scaled by coverage. With default 10,
                // value 14 and weight 0.5, full coverage adds 2. At half coverage the sum is 7,
                // and 0.5 * (7 - 5) adds 1.
                pose_[ch] += w * (accValue_[ch] - cover * defaults_[ch]);
            } else {
                const float value = accValue_[ch] / cover;
                // Moves the result of the layers below towards this layer's value. From 10 towards
                // 20 with weight 1 and coverage 0.5 gives 15, so a channel fading out slides back
                // to what lies underneath.
                pose_[ch] += (value - pose_[ch]) * std::min(1.f, w * cover);
            }
        }
    }
}

// ---- channels -------------------------------------------------------------------------------

int Animator::addChannel(std::string_view channel) {
    // These five arrays share one index and must grow together. Growing may move pose_, so a span
    // obtained earlier from pose() must be fetched again. Duplicates are not checked here;
    // channelIndex does that.
    channels_.emplace_back(channel);
    defaults_.push_back(0);
    pose_.push_back(0);
    accValue_.push_back(0);
    accCover_.push_back(0);
    return static_cast<int>(channels_.size()) - 1;
}

int Animator::findChannel(std::string_view channel) const {
    // A linear search by name, so code that reads values each frame should hold on to the index.
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i] == channel) return static_cast<int>(i);
    return -1;
}

int Animator::channelIndex(std::string_view channel) {
    const int i = findChannel(channel);
    return i >= 0 ? i : addChannel(channel);
}

// Goes through channelIndex, so a name not seen before creates the channel, unlike the read-only
// lookup in value().
void Animator::setDefaultValue(std::string_view channel, float value) { setDefaultValue(channelIndex(channel), value); }

void Animator::setDefaultValue(int channel, float value) {
    if (channel < 0 || channel >= static_cast<int>(defaults_.size()) || !std::isfinite(value)) {
        log::error(describe(), ": setDefaultValue: no channel ", channel, " or value not a number");
        return;
    }
    // Only the bind value changes; the pose picks it up the next time it is built.
    defaults_[channel] = value;
}

float Animator::defaultValue(int channel) const {
    return channel >= 0 && channel < static_cast<int>(defaults_.size()) ? defaults_[channel] : 0.f;
}

float Animator::value(int channel) const {
    return channel >= 0 && channel < static_cast<int>(pose_.size()) ? pose_[channel] : 0.f;
}

// An unknown name becomes index -1, which the overload above answers with 0.
float Animator::value(std::string_view channel) const { return value(findChannel(channel)); }

}  // namespace engine
