#include "engine/render/ColorUtil.h"

#include <cmath>

namespace engine {

namespace {
float wrapHue(float h) {
    // fmod keeps the sign of its input, so -30 stays -30 and the next line turns it into 330.
    h = std::fmod(h, 360.f);
    return h < 0 ? h + 360.f : h;
}
// Channel from hue sector, shared by HSL and HSV (the standard piecewise form).
Color fromChroma(float h, float chroma, float m, float a) {
    float hp = wrapHue(h) / 60.f;
    // The second-strongest channel, rising and falling across each pair of sectors. Hue 330 gives
    // hp 5.5 and x = chroma / 2, so the last case yields red with half as much blue.
    float x = chroma * (1 - std::fabs(std::fmod(hp, 2.f) - 1));
    float r = 0, g = 0, b = 0;
    // The remainder matters when rounding leaves the wrapped hue at exactly 360: sector 6 becomes
    // 0, red again.
    switch (static_cast<int>(hp) % 6) {
        case 0: r = chroma, g = x; break;
        case 1: r = x, g = chroma; break;
        case 2: g = chroma, b = x; break;
        case 3: g = x, b = chroma; break;
        case 4: r = x, b = chroma; break;
        default: r = chroma, b = x; break;
    }
    return {r + m, g + m, b + m, a};
}
float hueOf(const Color& c, float mx, float delta) {
    // Greys have no hue; returning 0 also avoids dividing by zero.
    if (delta <= 0) return 0;
    float h;
    // Negative when blue exceeds green: (1, 0, 0.5) gives -30, which wrapHue makes 330.
    if (mx == c.r) h = 60.f * std::fmod((c.g - c.b) / delta, 6.f);
    else if (mx == c.g) h = 60.f * ((c.b - c.r) / delta + 2);
    else h = 60.f * ((c.r - c.g) / delta + 4);
    return wrapHue(h);
}
}  // namespace

Hsl toHsl(const Color& c) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    float delta = mx - mn, l = (mx + mn) / 2;
    // Black and white have zero delta, so they skip a division by zero. The clamp below absorbs
    // rounding near those ends.
    float s = delta <= 0 ? 0 : delta / (1 - std::fabs(2 * l - 1));
    return {hueOf(c, mx, delta), clamp01(s), l, c.a};
}

Color fromHsl(const Hsl& v) {
    float chroma = (1 - std::fabs(2 * v.l - 1)) * v.s;
    // Subtracting half the chroma centres the channels on the lightness.
    return fromChroma(v.h, chroma, v.l - chroma / 2, v.a);
}

Hsv toHsv(const Color& c) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    float delta = mx - mn;
    return {hueOf(c, mx, delta), mx <= 0 ? 0 : delta / mx, mx, c.a};
}

Color fromHsv(const Hsv& v) {
    // Here the strongest channel equals v, so the offset is v minus the whole chroma.
    float chroma = v.v * v.s;
    return fromChroma(v.h, chroma, v.v - chroma, v.a);
}

Color hueShift(const Color& c, float degrees) {
    // Returns the exact input, without rounding from a trip through HSL.
    if (degrees == 0) return c;
    Hsl h = toHsl(c);
    h.h = wrapHue(h.h + degrees);
    return fromHsl(h);
}

Color darken(const Color& c, float amount) {
    Hsl h = toHsl(c);
    // An amount of 0.25 takes lightness 0.6 to 0.45.
    h.l = clamp01(h.l * (1 - amount));
    return fromHsl(h);
}

Color lighten(const Color& c, float amount) {
    Hsl h = toHsl(c);
    // An amount of 0.25 takes lightness 0.6 to 0.7, a quarter of the way to 1.
    h.l = clamp01(h.l + (1 - h.l) * amount);
    return fromHsl(h);
}

Color shiftLightness(const Color& c, float delta) {
    Hsl h = toHsl(c);
    h.l = clamp01(h.l + delta);
    return fromHsl(h);
}

Color multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

std::optional<Color> parseHexColor(std::string_view s) {
    if (s.empty() || s[0] != '#') return std::nullopt;
    s.remove_prefix(1);
    auto nibble = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    int v[8];
    for (size_t i = 0; i < s.size() && i < 8; ++i)
        if ((v[i] = nibble(s[i])) < 0) return std::nullopt;
    if (s.size() == 3) return Color::rgb8(v[0] * 17, v[1] * 17, v[2] * 17);
    if (s.size() == 6) return Color::rgb8(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
    if (s.size() == 8) return Color::rgb8(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5], v[6] * 16 + v[7]);
    return std::nullopt;
}

}  // namespace engine
