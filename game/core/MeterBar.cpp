#include "game/core/MeterBar.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HouseState.h"
#include "game/services/StoredRange.h"

float MeterBar::startValue(std::string_view key, float fallback) {
    return HouseState::tutorial ? 0.f : stored::GetMeter(key, fallback);
}

void MeterBar::decay(float& value, float ratePerSec, float seconds, engine::Text* label) {
    value -= ratePerSec * seconds;
    if (value <= 0) value = 0;
    showLabel(label, value);
}

MeterBar::Gain MeterBar::add(float& value, float amount, Floor floor) {
    if (value + amount > 100) {
        value = 100;
        return Gain::Full;
    }
    if (floor == Floor::Zero && value + amount < 0) {
        value = 0;
        return Gain::Empty;
    }
    value += amount;
    return Gain::Added;
}

void MeterBar::save(std::string_view key, float value) {
    engine::PlayerPrefs::SetFloat(key, value);
    engine::PlayerPrefs::Save();
}

void MeterBar::step(engine::Image* fill, float value, float deltaTime) {
    if (!fill) return;
    float target = value / 100.f;
    float diff = target - fill->fillAmount;
    if (std::fabs(diff) <= 0.01f) return;
    float stepSize = deltaTime / 3.f;
    fill->fillAmount += diff > 0 ? std::fmin(stepSize, diff) : std::fmax(-stepSize, diff);
}

namespace {
// Writes what snprintf's "%.1f%%" writes, and returns its length. Five meters show their label
// every frame, and snprintf was a fifth of a headless frame; for a value from 0 to a billion
// the tenths come out exactly without it: a float times ten is exact in a double, and
// nearbyint rounds a tie to even, as printf rounds the exact decimal value.
size_t formatLabel(float value, char (&buf)[32]) {
    double tenths = static_cast<double>(value) * 10;
    if (std::signbit(value) || !(value < 1e9f))  // negative (printf's "-0.0"), huge, NaN
        return static_cast<size_t>(std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(value)));
    auto n = static_cast<long long>(std::nearbyint(tenths));
    char digits[24];
    size_t len = 0;
    for (long long whole = n / 10; whole > 0 || len == 0; whole /= 10)
        digits[len++] = static_cast<char>('0' + whole % 10);
    size_t out = 0;
    while (len > 0) buf[out++] = digits[--len];
    buf[out++] = '.';
    buf[out++] = static_cast<char>('0' + n % 10);
    buf[out++] = '%';
    buf[out] = '\0';
    return out;
}
}  // namespace

std::string MeterBar::label(float value) {
    char buf[32];
    return std::string(buf, formatLabel(value, buf));
}

void MeterBar::showLabel(engine::Text* text, float value) {
    if (!text) return;
    char buf[32];
    std::string_view shown(buf, formatLabel(value, buf));
    if (text->text != shown) text->text.assign(shown);
}

void MeterBar::colourLabel(engine::Text* text, bool visible) {
    if (!text) return;
    if (!labelColours || labelColours->size() < 2) return;
    text->color = (*labelColours)[visible ? 0 : 1];
}
