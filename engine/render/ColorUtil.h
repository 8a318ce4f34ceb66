#pragma once
// Colour helpers for vector art: HSL/HSV conversion, hue shift, darker/lighter shades (outlines
// are the fill ~25 % darker) and parsing "#RRGGBB" / "#RRGGBBAA". Alpha passes through untouched.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct Hsl {
    float h = 0, s = 0, l = 0, a = 1;
};  // h degrees 0–360, s/l/a 0–1
struct Hsv {
    float h = 0, s = 0, v = 0, a = 1;
};  // h degrees 0–360, s/v/a 0–1

Hsl toHsl(const Color& c);
Color fromHsl(const Hsl& hsl);
Hsv toHsv(const Color& c);
Color fromHsv(const Hsv& hsv);

// Rotates the hue by `degrees` keeping saturation and lightness.
Color hueShift(const Color& c, float degrees);
// Lowers HSL lightness by `amount` of its value (0.25 = 25 % darker); lighten raises it by
// `amount` of the distance to white. Both keep the hue, so shades stay "of the same colour".
Color darken(const Color& c, float amount);
Color lighten(const Color& c, float amount);
// Adds `delta` (−1..1) to HSL lightness, clamped.
Color shiftLightness(const Color& c, float delta);
Color multiply(const Color& a, const Color& b);

// "#RGB", "#RRGGBB" or "#RRGGBBAA" (the '#' is required); nullopt for anything else.
std::optional<Color> parseHexColor(std::string_view text);

}  // namespace engine
