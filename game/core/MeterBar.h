#pragma once
// What the five need meters share: the bar on the HUD that eases toward the value and the
// percentage label, and the arithmetic of the value itself (its start from the store, its fall
// with time, a gain kept within 0–100, its save). Each meter keeps its own class, fields and
// operations (the scene and the runner reach them by name) and calls these for what they do
// alike; what differs (who grants experience, whether a gain may go below 0) stays with it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct MeterBar {
    // The value a meter starts with: 0 while the tutorial runs, else the stored one (fallback
    // when absent), kept within 0–100.
    static float startValue(std::string_view key, float fallback);
    // Runs value down by ratePerSec over seconds, not below 0, and shows it on label.
    static void decay(float& value, float ratePerSec, float seconds, engine::Text* label);
    // What a gain did: filled the meter to 100, emptied it (only with a floor at 0), or was
    // added as it is (the case in which a meter grants experience).
    enum class Gain { Full, Empty, Added };
    enum class Floor { None, Zero };
    static Gain add(float& value, float amount, Floor floor);
    // Stores value under key and flushes.
    static void save(std::string_view key, float value);

    // Eases the bar's fill toward value/100 by a third of the bar per second, and leaves it
    // alone once within 0.01 of the target (so it can stop up to 0.01 short).
    static void step(engine::Image* fill, float value, float deltaTime);
    // "57.3%": the value with exactly one digit after the point.
    static std::string label(float value);
    static void showLabel(engine::Text* text, float value);
    // The label colour for a shown (element 0) or hidden (element 1) label.
    static void colourLabel(engine::Text* text, bool visible);
    // Those two colours: the house's (ArrangManager::ColorForText), handed in while it is the
    // house's instance; without them a label keeps its colour.
    static inline const std::vector<engine::Color>* labelColours = nullptr;
    static void setLabelColours(const std::vector<engine::Color>* c) { labelColours = c; }
};
