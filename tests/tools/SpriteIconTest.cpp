#include "tools/art_icon/SpriteIcon.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A 100-unit box: an opaque disc in its middle, a see-through shadow under it.
constexpr const char* kSprite = R"({
  "name": "icon_test",
  "shapes": [
    {"type": "rect", "rect": [-50, -50, 100, 100], "fill": "#FFFFFF00", "order": -1},
    {"type": "ellipse", "center": [0, 40], "radius": [30, 6], "fill": "#C98A5A40"},
    {"type": "circle", "center": [0, -5], "radius": 30, "fill": "#F2A93B", "outline": {"width": 4, "color": "#804000"}}
  ]
})";

engine::VectorSprite sprite() {
    std::vector<std::string> errors;
    auto s = engine::VectorSprite::parse(kSprite, "icon_test.json", errors);
    EXPECT_TRUE(errors.empty());
    return *s;
}

TEST(SpriteIcon, PixelsOnATransparentGroundKeepTheirOwnColourAndCoverage) {
    const engine::VectorSprite s = sprite();
    struct Case {
        const char* what;
        float x, y;  // in the sprite's units, -50..50
        uint32_t rgba;
        int tolerance;
    };
    // The shadow is where a blend over the transparent ground's black would darken it to a
    // quarter of its colour.
    const Case cases[] = {
        {"the disc", 0, -5, 0xF2A93BFF, 2},
        {"the shadow", 0, 40, 0xC98A5A40, 3},
        {"the empty corner", -48, -48, 0x00000000, 0},
    };
    for (int size : {16, 48, 256}) {
        const engine::Bitmap image = tools::rasteriseSprite(s, size);
        ASSERT_EQ(image.width, size);
        ASSERT_EQ(image.height, size);
        for (const Case& c : cases) {
            if (size == 16 && c.tolerance == 3) continue;  // a 6-unit shadow is one pixel's edge there
            SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(size));
            const int px = static_cast<int>((c.x + 50) / 100 * size), py = static_cast<int>((c.y + 50) / 100 * size);
            const uint32_t got = image.pixel(px, py);
            for (int shift : {24, 16, 8, 0})
                EXPECT_NEAR(int((got >> shift) & 0xFF), int((c.rgba >> shift) & 0xFF), c.tolerance)
                    << std::hex << "got " << got << ", wanted " << c.rgba;
        }
    }
}

TEST(SpriteIcon, TheSvgHoldsEveryVisibleShapeWithItsOpacityAndOutline) {
    const std::string svg = tools::spriteSvg(sprite(), 512);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 512 512\""), std::string::npos);
    // The invisible box is left out; the shadow and the disc are drawn, in that order.
    size_t paths = 0;
    for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++paths;
    EXPECT_EQ(paths, 2u);
    const size_t shadow = svg.find("fill=\"#C98A5A\" fill-opacity=\"0.25\""), disc = svg.find("fill=\"#F2A93B\"");
    ASSERT_NE(shadow, std::string::npos);
    ASSERT_NE(disc, std::string::npos);
    EXPECT_LT(shadow, disc);
    // 4 units of 100 are 20.48 of 512.
    EXPECT_NE(svg.find("stroke=\"#804000\" stroke-opacity=\"1\" stroke-width=\"20.48\""), std::string::npos);
}

}  // namespace
