#include "game/services/StoredRange.h"

#include <cmath>
#include <set>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/PlayerPrefs.h"

namespace stored {

namespace {

// The keys already named in the log in this process (a relaunch starts again).
std::set<std::string, std::less<>> reported;
engine::statics::AutoReset resetReported("stored", [] { reported.clear(); });

template <typename T> T report(std::string_view key, T stored, const Held<T>& held) {
    if (!held.why) return held.value;
    if (reported.find(key) != reported.end()) return held.value;
    reported.emplace(key);
    std::ostringstream was;
    was << stored;
    engine::log::warn("store: \"", key, "\" holds ", was.str(), ", ", held.why, "; ", held.value, " is used");
    return held.value;
}

}  // namespace

Held<float> meter(float v) {
    if (!std::isfinite(v)) return {0.f, "not a finite number"};
    if (v < 0.f) return {0.f, "below 0"};
    if (v > 100.f) return {100.f, "above 100"};
    return {v};
}

Held<float> experience(float v) {
    if (!std::isfinite(v)) return {0.f, "not a finite number"};
    if (v < 0.f) return {0.f, "below 0"};
    return {v};
}

Held<int> within(int v, int lo, int hi) {
    if (v < lo) return {lo, "below the least it may be"};
    if (v > hi) return {hi, "above the most it may be"};
    return {v};
}

Held<int> index(int v, int count, int fallback) {
    if (v >= 0 && v < count) return {v};
    return {fallback, "not an index of its list"};
}

float GetMeter(std::string_view key, float def) {
    const float v = engine::PlayerPrefs::GetFloat(key, def);
    return report(key, v, meter(v));
}

float GetExperience(std::string_view key, float def) {
    const float v = engine::PlayerPrefs::GetFloat(key, def);
    return report(key, v, experience(v));
}

int GetInt(std::string_view key, int def, int lo, int hi) {
    const int v = engine::PlayerPrefs::GetInt(key, def);
    return report(key, v, within(v, lo, hi));
}

int GetIndex(std::string_view key, int def, int count, int fallback) {
    const int v = engine::PlayerPrefs::GetInt(key, def);
    return report(key, v, index(v, count, fallback));
}

}  // namespace stored
