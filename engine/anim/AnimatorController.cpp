#include "engine/anim/AnimatorController.h"

#include <algorithm>

namespace engine {
namespace {
template <typename List> int findByName(const List& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}
}  // namespace

int AnimatorLayer::findState(std::string_view stateName) const { return findByName(states, stateName); }
int AnimatorController::findParameter(std::string_view n) const { return findByName(parameters, n); }
int AnimatorController::findLayer(std::string_view n) const { return findByName(layers, n); }
int AnimatorController::findClip(std::string_view n) const { return findByName(clips, n); }

int AnimatorController::findChannel(std::string_view channelName) const {
    for (size_t i = 0; i < channels.size(); ++i)
        if (channels[i] == channelName) return static_cast<int>(i);
    return -1;
}

// An empty state's clip of -1 fails the same range check as a bad index, so both get the 1 s
// fallback, as does a clip of zero length.
float AnimatorController::stateLength(int layer, int state) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return 1;
    const auto& states = layers[layer].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return 1;
    const int clip = states[state].clip;
    if (clip < 0 || clip >= static_cast<int>(clips.size()) || clips[clip].length <= 0) return 1;
    return clips[clip].length;
}

bool AnimatorController::stateLoops(int layer, int state) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return false;
    const auto& states = layers[layer].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return false;
    return states[state].loop;
}

void AnimatorController::finalize() {
    channels.clear();
    for (auto& clip : clips) {
        for (auto& track : clip.tracks) {
            // Stable, so keys that share a time keep the order they were added in.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
            int index = findChannel(track.channel);
            // Indices follow first appearance: tracks on channels A, B, A get 0, 1, 0.
            if (index < 0) {
                index = static_cast<int>(channels.size());
                channels.push_back(track.channel);
            }
            track.channelIndex = index;
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        // This is a copy of the name, so renaming a clip calls for another finalize().
        for (auto& event : clip.events) event.clip = clip.name;
    }
}

}  // namespace engine
