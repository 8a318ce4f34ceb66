// A label with minFontSize shrinks a text that does not fit its box, never below that size,
// keeps its size while it fits, and finds the size again when the text or the box changes.
#include <gtest/gtest.h>

#include "engine/render/TextRenderer.h"
#include "engine/render/TextureStore.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

Vec2 measured(TextRenderer& r, const Text& t, const Rect& box) {
    TextStyle s;
    s.face = t.bold ? FontFace::Bold : FontFace::Regular;
    s.size = t.drawnFontSize(r, box);
    s.wrapWidth = t.wrap ? box.w : 0;
    return r.measure(t.text, s);
}

TEST(TextFit, ALabelShrinksToItsBoxAndNoFurther) {
    TextureStore textures;
    TextRenderer r(textures);
    if (!r.available()) GTEST_SKIP() << "no DejaVu fonts";
    Text t;
    t.fontSize = 40;
    t.text = "Shop";
    const Rect box{0, 0, 300, 60};
    EXPECT_EQ(t.drawnFontSize(r, box), 40) << "without minFontSize the size never changes";

    t.minFontSize = 24;
    EXPECT_EQ(t.drawnFontSize(r, box), 40) << "a text that fits keeps its size";

    t.text = "Kleiderschrank";  // too wide at 40 for 300 pixels, fits smaller
    const float fitted = t.drawnFontSize(r, box);
    EXPECT_LT(fitted, 40);
    EXPECT_GE(fitted, 24);
    const Vec2 m = measured(r, t, box);
    EXPECT_LE(m.x, box.w);
    EXPECT_LE(m.y, box.h);

    t.text = "Kleiderschrank Kleiderschrank Kleiderschrank";  // too long even at the floor
    t.wrap = false;
    EXPECT_EQ(t.drawnFontSize(r, box), 24);

    t.text = "Kleiderschrank";
    EXPECT_EQ(t.drawnFontSize(r, Rect{0, 0, 1000, 60}), 40) << "a wider box takes the full size again";
    EXPECT_EQ(t.drawnFontSize(r, box), fitted);
}

}  // namespace
