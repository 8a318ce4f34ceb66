#include "game/core/MeterBar.h"

#include <cmath>
#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/ArrangManager.h"

void MeterBar::step(engine::Image* fill, float value, float deltaTime) {
    if (!fill) return;
    float target = value / 100.f;
    float diff = target - fill->fillAmount;
    if (std::fabs(diff) <= 0.01f) return;
    float stepSize = deltaTime / 3.f;
    fill->fillAmount += diff > 0 ? std::fmin(stepSize, diff) : std::fmax(-stepSize, diff);
}

std::string MeterBar::label(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(value));
    return buf;
}

void MeterBar::showLabel(engine::Text* text, float value) {
    if (text) text->text = label(value);
}

void MeterBar::colourLabel(engine::Text* text, bool visible) {
    if (!text) return;
    ArrangManager* arrang = ArrangManager::instance;
    if (!arrang || arrang->ColorForText.size() < 2) return;
    text->color = arrang->ColorForText[visible ? 0 : 1];
}
