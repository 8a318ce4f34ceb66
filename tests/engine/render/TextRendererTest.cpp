#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {

struct TextFixture : testing::Test {
    TextureStore textures;
    TextRenderer text{textures};
    void SetUp() override {
        if (!text.available()) GTEST_SKIP() << "DejaVu fonts not installed";
    }
    // Bounding box of pixels differing from the clear colour.
    static Rect inkBounds(const Bitmap& img, uint32_t clear) {
        int x0 = img.width, y0 = img.height, x1 = -1, y1 = -1;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if (img.pixel(x, y) != clear)
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
        if (x1 < 0) return {};
        return {float(x0), float(y0), float(x1 - x0 + 1), float(y1 - y0 + 1)};
    }
};

}  // namespace

TEST_F(TextFixture, WrapsToTheWidthAndBreaksOnNewlines) {
    TextStyle style;
    style.size = 40;
    const char* sentence = "The quick brown fox jumps over the lazy dog again and again";
    TextLayout one = text.layout(sentence, style);
    // The default wrapWidth does not wrap, so this layout supplies the height of a single line for
    // the sum further down.
    ASSERT_EQ(one.lines.size(), 1u);
    style.wrapWidth = 300;
    TextLayout wrapped = text.layout(sentence, style);
    EXPECT_GT(wrapped.lines.size(), 3u);
    for (const TextLine& l : wrapped.lines) {
        EXPECT_LE(l.width, 300.5f);
        // Stops the test here, because front() on an empty run list would be undefined behaviour.
        ASSERT_FALSE(l.runs.empty());
        EXPECT_NE(l.runs.front().text.front(), ' ');  // a wrapped line does not start with a space
    }
    // The height is one step of lineHeight between neighbouring lines plus the height of a single
    // line: five lines give 4 * lineHeight + one.size.y.
    EXPECT_NEAR(wrapped.size.y, (wrapped.lines.size() - 1) * wrapped.lineHeight + one.size.y, 1.f);
    // The measured width is scale independent (within a pixel's rounding per word).
    TextLayout big = text.layout(sentence, TextStyle{}, 2.f);
    EXPECT_NEAR(big.size.x, text.layout(sentence, TextStyle{}).size.x, big.size.x * 0.03f);

    style.wrapWidth = 0;
    TextLayout lines = text.layout("one\ntwo\n\nfour", style);
    // The empty line between the two newlines counts: "one", "two", "" and "four".
    EXPECT_EQ(lines.lines.size(), 4u);
    style.lineSpacing = 1.5f;
    // lineHeight already includes lineSpacing. lines was laid out at the same size before the
    // spacing changed, so the ratio is exactly 1.5.
    EXPECT_NEAR(text.layout("a\nb", style).lineHeight, lines.lineHeight * 1.5f, 0.01f);
}

TEST_F(TextFixture, AlignsInsideTheBox) {
    struct Case {
        HAlign h;
        VAlign v;
        float cx, cy;
    };  // expected ink centre, canvas px
    Rect box{100, 200, 600, 300};
    Case cases[] = {
        {HAlign::Left, VAlign::Top, -1, -1},
        {HAlign::Center, VAlign::Middle, 400, 350},
        {HAlign::Right, VAlign::Bottom, -1, -1},
    };
    for (const Case& c : cases) {
        SoftwareRenderer r(1080, 1920, &textures);
        r.beginFrame({0, 0, 0, 1});
        DrawList list;
        TextStyle style;
        style.size = 60, style.hAlign = c.h, style.vAlign = c.v, style.face = FontFace::Bold;
        text.draw(list, "Hello", style, box, r.letterbox());
        r.draw(list);
        Rect ink = inkBounds(r.image(), 0x000000FF);
        ASSERT_GT(ink.w, 100);
        if (c.h == HAlign::Left) { EXPECT_NEAR(ink.x, box.x, 8); }
        if (c.h == HAlign::Right) { EXPECT_NEAR(ink.x + ink.w, box.x + box.w, 8); }
        if (c.v == VAlign::Top) { EXPECT_NEAR(ink.y, box.y, 20); }
        if (c.v == VAlign::Bottom) { EXPECT_NEAR(ink.y + ink.h, box.y + box.h, 20); }
        if (c.cx > 0) { EXPECT_NEAR(ink.x + ink.w / 2, c.cx, 4); }
        if (c.cy > 0) { EXPECT_NEAR(ink.y + ink.h / 2, c.cy, 12); }
    }
}

TEST_F(TextFixture, RichColourTagsColourTheirWords) {
    SoftwareRenderer r(1080, 1920, &textures);
    r.beginFrame({0, 0, 0, 1});
    DrawList list;
    TextStyle style;
    style.size = 80;
    Rect covered = text.draw(list, "<color=#FF0000>RED</color> <b>and</b> <color=#0000FF80>BLUE</color>", style,
                             {0, 0, 1080, 200}, r.letterbox());
    r.draw(list);
    const Bitmap& img = r.image();
    int redLeft = 0, blueRight = 0, wrong = 0;
    // The middle word lies around the centre of the drawn area, so red belongs wholly to the left
    // half and blue to the right. A coloured pixel on the other side counts as wrong.
    float mid = covered.x + covered.w / 2;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 1080; ++x) {
            Color c = img.color(x, y);
            bool red = c.r > 0.9f && c.g < 0.1f && c.b < 0.1f;
            bool blue = c.b > 0.45f && c.b < 0.55f && c.r < 0.05f;  // 50 % alpha over black
            if (red) (x < mid ? redLeft : wrong)++;
            if (blue) (x > mid ? blueRight : wrong)++;
        }
    EXPECT_GT(redLeft, 300);
    EXPECT_GT(blueRight, 300);
    EXPECT_EQ(wrong, 0);
    // Unknown tags stay literal text; the tag parser never eats a broken tag.
    TextStyle plain;
    // A tag kept as literal text is measured with its characters: eight glyphs here against one.
    EXPECT_GT(text.measure("<i>x</i>", plain).x, text.measure("x", plain).x * 3);
    EXPECT_GT(text.measure("<color=#zz>x", plain).x, text.measure("x", plain).x * 3);
    // A valid tag takes up no width.
    EXPECT_NEAR(text.measure("<color=#123456>x</color>", plain).x, text.measure("x", plain).x, 0.5f);
}

TEST_F(TextFixture, CacheReturnsTheSameTextureWithoutRasterisingAgain) {
    TextStyle style;
    style.size = 44;
    auto first = text.rasterize("Coins: 50", style, 1.f);
    ASSERT_NE(first.texture, 0u);
    EXPECT_EQ(text.rasterizations(), 1u);
    for (int frame = 0; frame < 10; ++frame) {
        auto again = text.rasterize("Coins: 50", style, 1.f);
        EXPECT_EQ(again.texture, first.texture);
        // Ends the frame after each use, so the entry has to survive ten frames of ageing while it
        // is still being asked for.
        text.endFrame();
    }
    EXPECT_EQ(text.rasterizations(), 1u);
    // Anything that changes pixels is a different entry.
    text.rasterize("Coins: 51", style, 1.f);
    text.rasterize("Coins: 50", style, 2.f);
    TextStyle red = style;
    red.color = {1, 0, 0, 1};
    text.rasterize("Coins: 50", red, 1.f);
    // The first entry plus three new ones: another string, another scale and another colour.
    EXPECT_EQ(text.rasterizations(), 4u);
    // Each change is applied to a fresh copy of the style, so one field differs at a time. The
    // first request must miss and the second must hit, which shows that the field is part of the
    // key and that the key is stable.
    const struct {
        const char* what;
        void (*change)(TextStyle&);
    } changes[] = {
        {"face", [](TextStyle& s) { s.face = FontFace::Bold; }},
        {"wrap", [](TextStyle& s) { s.wrapWidth = 120; }},
        {"alignment", [](TextStyle& s) { s.hAlign = HAlign::Right; }},
        {"line spacing", [](TextStyle& s) { s.lineSpacing = 1.5f; }},
        {"rich text", [](TextStyle& s) { s.richText = !s.richText; }},
    };
    for (const auto& c : changes) {
        TextStyle changed = style;
        c.change(changed);
        const uint64_t before = text.rasterizations();
        text.rasterize("Coins: 50", changed, 1.f);
        EXPECT_EQ(text.rasterizations(), before + 1) << c.what;
        text.rasterize("Coins: 50", changed, 1.f);
        EXPECT_EQ(text.rasterizations(), before + 1) << c.what << " again";
    }
    // No wrap is one entry however it is asked for.
    TextStyle unwrapped = style;
    unwrapped.wrapWidth = -1;
    const uint64_t before = text.rasterizations();
    text.rasterize("Coins: 50", unwrapped, 1.f);
    EXPECT_EQ(text.rasterizations(), before);
    // Rasterised at the output scale: twice the window, twice the texels, same canvas size.
    auto x2 = text.rasterize("Coins: 50", style, 2.f);
    EXPECT_NEAR(x2.pixelSize.x, first.pixelSize.x * 2, first.pixelSize.x * 0.1f);
    EXPECT_NEAR(x2.size.x, first.size.x, first.size.x * 0.05f);
}

TEST(TextRenderer, EvictsUnusedEntriesWithTheirTextures) {
    TextureStore textures;
    TextRenderer text(textures, "", "", 3);
    if (!text.available()) GTEST_SKIP();
    TextStyle style;
    auto kept = text.rasterize("kept", style, 1);
    auto dropped = text.rasterize("dropped", style, 1);
    // "dropped" goes unused for five ended frames, more than the 3 given to the constructor, while
    // "kept" is asked for in each of them.
    for (int i = 0; i < 5; ++i) {
        text.rasterize("kept", style, 1);
        text.endFrame();
    }
    EXPECT_NE(textures.get(kept.texture), nullptr);
    EXPECT_EQ(textures.get(dropped.texture), nullptr);
    EXPECT_EQ(text.cacheSize(), 1u);
}

// A headless game draws only for a screenshot: the game frames between two draws age the
// cache as drawn frames do, so a screenshot's texts go by the next one a while later instead of
// staying for as many more screenshots as the cache's span (they grew a day's memory by a third).
TEST(TextRenderer, FramesPassedUndrawnAgeTheCache) {
    TextureStore textures;
    TextRenderer text(textures, "", "", 3);
    if (!text.available()) GTEST_SKIP();
    TextStyle style;
    auto first = text.rasterize("first screenshot", style, 1);
    text.endFrame();
    text.skipFrames(600);  // ten seconds of game frames later
    text.rasterize("second screenshot", style, 1);
    text.endFrame();
    EXPECT_EQ(textures.get(first.texture), nullptr);
    EXPECT_EQ(text.cacheSize(), 1u);
    // Without the frames between, it stays as long as before.
    auto kept = text.rasterize("kept", style, 1);
    text.endFrame();
    EXPECT_NE(textures.get(kept.texture), nullptr);
}

TEST(TextRenderer, MissingFontIsLoggedAndHarmless) {
    std::vector<std::string> lines;
    // The sink holds a reference to lines, so the old sink must be put back before lines goes out
    // of scope. Each message is copied because a string_view does not own its text.
    auto old = log::setSink([&](LogLevel, std::string_view m) { lines.emplace_back(m); });
    TextureStore textures;
    {
        TextRenderer text(textures, "/nonexistent/font.ttf", "/nonexistent/bold.ttf");
        EXPECT_FALSE(text.available());
        DrawList list;
        text.draw(list, "hello", TextStyle{}, {0, 0, 100, 100}, Letterbox::fit(1080, 1920));
        EXPECT_EQ(list.triangleCount(), 0u);
        EXPECT_GT(text.measure("hello", TextStyle{}).x, 0);  // an estimate keeps layouts sized
    }
    log::setSink(old);
    bool named = false;
    for (auto& l : lines) named |= l.find("/nonexistent/font.ttf") != std::string::npos;
    EXPECT_TRUE(named);
}
