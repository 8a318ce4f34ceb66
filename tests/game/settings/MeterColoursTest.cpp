// The five need meters stay told apart by colour for a player with colour blindness: their fill
// colours, as the house draws them, are passed through the simulations of protanopia,
// deuteranopia and tritanopia (Machado, Oliveira and Fernandes 2009, severity 1, applied in
// linear RGB) and every pair must still differ by a CIEDE2000 distance of at least 10.
//
// Why 10: a difference of about 1 is just noticeable for two patches side by side, but the
// meters are small bars apart on the HUD, read at a glance and told by their colour name; the
// usual bound for colours of a categorical palette to read as different categories, not as
// shades of one, is about 10. Below it (say 6) the two look like one colour a little lighter.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "tests/support/TestGame.h"

namespace {

using Rgb = std::array<double, 3>;
using Matrix = std::array<Rgb, 3>;

struct Vision {
    const char* name;
    Matrix m;
};
// Machado et al. 2009, the severity-1.0 matrices.
const Vision kVisions[] = {
    {"normal vision", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};
constexpr double kMinDifference = 10;

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

Rgb simulate(const engine::Color& c, const Matrix& m) {
    const Rgb in{linear(c.r), linear(c.g), linear(c.b)};
    Rgb out{};
    for (int r = 0; r < 3; ++r) out[r] = std::clamp(m[r][0] * in[0] + m[r][1] * in[1] + m[r][2] * in[2], 0.0, 1.0);
    return out;
}

// Linear sRGB to CIELAB (D65).
Rgb lab(const Rgb& c) {
    const double x = 0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2];
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = 0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2];
    auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double deg(double r) { return r * 180 / M_PI; }
double rad(double d) { return d * M_PI / 180; }

// CIEDE2000 (Sharma, Wu and Dalal 2005).
double deltaE2000(const Rgb& a, const Rgb& b) {
    const double c1 = std::hypot(a[1], a[2]), c2 = std::hypot(b[1], b[2]), cm = (c1 + c2) / 2;
    const double g = 0.5 * (1 - std::sqrt(std::pow(cm, 7) / (std::pow(cm, 7) + std::pow(25.0, 7))));
    const double a1 = (1 + g) * a[1], a2 = (1 + g) * b[1];
    const double c1p = std::hypot(a1, a[2]), c2p = std::hypot(a2, b[2]);
    auto hue = [](double bb, double aa) {
        double h = deg(std::atan2(bb, aa));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = (a1 == 0 && a[2] == 0) ? 0 : hue(a[2], a1), h2 = (a2 == 0 && b[2] == 0) ? 0 : hue(b[2], a2);
    const double dL = b[0] - a[0], dC = c2p - c1p;
    double dh = 0;
    if (c1p * c2p != 0) dh = std::fabs(h2 - h1) <= 180 ? h2 - h1 : (h2 - h1 > 180 ? h2 - h1 - 360 : h2 - h1 + 360);
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    const double lm = (a[0] + b[0]) / 2, cmp = (c1p + c2p) / 2;
    double hm = h1 + h2;
    if (c1p * c2p != 0)
        hm = std::fabs(h1 - h2) <= 180 ? (h1 + h2) / 2 : (h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2);
    const double t = 1 - 0.17 * std::cos(rad(hm - 30)) + 0.24 * std::cos(rad(2 * hm)) +
                     0.32 * std::cos(rad(3 * hm + 6)) - 0.20 * std::cos(rad(4 * hm - 63));
    const double dTheta = 30 * std::exp(-std::pow((hm - 275) / 25, 2));
    const double rc = 2 * std::sqrt(std::pow(cmp, 7) / (std::pow(cmp, 7) + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lm - 50, 2) / std::sqrt(20 + std::pow(lm - 50, 2));
    const double sc = 1 + 0.045 * cmp, sh = 1 + 0.015 * cmp * t;
    const double rt = -std::sin(rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) + rt * (dC / sc) * (dH / sh));
}

}  // namespace

// The distance itself against pairs of the published test data (Sharma et al., table 1).
TEST(MeterColours, TheColourDistanceMatchesItsPublishedTestData) {
    struct Case {
        Rgb a, b;
        double want;
    };
    const Case cases[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 3.1571, -77.2803}, {50, 0, -82.7485}, 2.8615},
        {{50, -1.3802, -84.2814}, {50, 0, -82.7485}, 1.0000},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.6940}, {23.0331, 14.9730, -42.5619}, 2.0373},
    };
    for (const Case& c : cases) EXPECT_NEAR(deltaE2000(c.a, c.b), c.want, 1e-3);
}

TEST(MeterColours, TheFiveMetersStayApartUnderEachColourBlindness) {
    TestGame game;
    game.returningPlayer();
    game.host->launch();
    game.frames(2);
    const char* meters[] = {"Happiness", "Hunger", "Toilet", "Sleep", "Beauty"};
    engine::Color fills[5];
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* fill = game.engine().FindObject(std::string("Main:Canvas/HUD/") + meters[i] + "/Fill");
        ASSERT_NE(fill, nullptr) << meters[i];
        auto* image = fill->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr) << meters[i];
        fills[i] = image->color;
    }
    for (const Vision& v : kVisions)
        for (int i = 0; i < 5; ++i)
            for (int j = i + 1; j < 5; ++j) {
                const double d = deltaE2000(lab(simulate(fills[i], v.m)), lab(simulate(fills[j], v.m)));
                EXPECT_GE(d, kMinDifference) << meters[i] << " and " << meters[j] << " under " << v.name;
            }
}
