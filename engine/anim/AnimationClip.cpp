#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

float sampleTrack(const std::vector<Keyframe>& keys, float time) {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // First key strictly after `time`; the segment starts at the key before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0) return b.value;
    float u = (time - a.time) / span;
    switch (a.interpolation) {
        case Interpolation::Step: return a.value;
        case Interpolation::Smooth: u = u * u * (3 - 2 * u); break;
        case Interpolation::Linear: break;
    }
    return a.value + (b.value - a.value) * u;
}

float clipTime(float localTime, float length, bool loop) {
    if (length <= 0 || localTime <= 0) return 0;
    if (!loop) return std::min(localTime, length);
    // A looping 2 s clip at 2.5 s gives 0.5.
    const float t = std::fmod(localTime, length);
    return t < 0 ? t + length : t;
}

}  // namespace engine
