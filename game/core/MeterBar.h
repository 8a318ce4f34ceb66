#pragma once
// What the five need meters share on the HUD: the bar that eases toward the value and the
// percentage label. A value type each meter holds, so the meter classes stay flat.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

struct MeterBar {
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
