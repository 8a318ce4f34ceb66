#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/ColorUtil.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteMeshCache.h"
#include "engine/render/VectorArtLibrary.h"

using namespace engine;

namespace {

const std::string kFixtures = std::string(ZUZU_SOURCE_DIR) + "/tests/engine/render/fixtures";

// Returns an empty sprite when loading fails, so callers assert on its name or shapes before
// relying on it. The streamed errors.front() is evaluated only when the expectation fails, which
// is when the list has an entry.
VectorSprite loadProbe() {
    std::vector<std::string> errors;
    auto s = VectorSprite::loadFile(kFixtures + "/probe.json", errors);
    EXPECT_TRUE(errors.empty()) << errors.front();
    return s ? *s : VectorSprite{};
}

// At the tessellator's default curve tolerance, or at `tolerance` output pixels when given.
Bitmap render(const VectorSprite& sprite, const MaterialMap& materials, Affine2 t = Affine2::translate({100, 100}),
              float tolerance = 0) {
    // The default transform moves the sprite by 100, 100, so sprite point (50, 50) lands on pixel
    // (150, 150). The tests write such positions as 100 + 50.
    SoftwareRenderer r(1080, 1920);
    r.beginFrame({0, 0, 0, 1});
    DrawList list;
    if (tolerance > 0) {
        Mesh mesh;
        TessellationOptions o;
        // Joins the renderer's scale with that of the transform, which makes tolerance a distance
        // in output pixels whatever the sprite is scaled by.
        o.pixelScale = r.outputScale() * t.scaleFactor();
        o.tolerance = tolerance;
        sprite.tessellate(materials, o, mesh);
        // The mesh stays in sprite coordinates; the transform is applied when it is added to the
        // list.
        list.addMesh(mesh, t);
    } else {
        drawSprite(list, sprite, t, materials, r.outputScale());
    }
    r.draw(list);
    return r.readPixels();
}

// Colours are packed as 0xRRGGBBAA. Each channel is compared on its own, since a tolerance on the
// whole number would only cover the lowest byte.
void expectColor(const Bitmap& img, int x, int y, uint32_t rgba, int tol = 2) {
    uint32_t v = img.pixel(x, y);
    for (int s : {24, 16, 8, 0})
        EXPECT_NEAR(int((v >> s) & 255), int((rgba >> s) & 255), tol)
            << "at " << x << "," << y << std::hex << " got " << v << " want " << rgba;
}

// The text is parsed from memory; the path given here serves as the prefix expected in the
// messages.
std::vector<std::string> parseErrors(const std::string& text) {
    std::vector<std::string> errors;
    VectorSprite::parse(text, "content/art/pet.json", errors);
    return errors;
}

}  // namespace

TEST(VectorSprite, RendersTheExpectedColoursAtProbePixels) {
    VectorSprite sprite = loadProbe();
    ASSERT_EQ(sprite.name(), "probe");
    ASSERT_EQ(sprite.shapes().size(), 4u);
    EXPECT_EQ(sprite.shapes().back().part, "eye");  // order 5 sorts it last, over the body
    Bitmap img = render(sprite, {});
    expectColor(img, 100 + 50, 100 + 50, 0xFF0000FF);    // body, slot default
    expectColor(img, 100 + 100, 100 + 100, 0x0000FFFF);  // eye over body
    Color outline = img.color(100 + 20, 100 + 100);      // on the body's left edge
    Color expected = darken({1, 0, 0, 1}, 0.25f);
    EXPECT_NEAR(outline.r, expected.r, 0.02f);
    EXPECT_LT(outline.g, 0.02f);
    expectColor(img, 100 + 220, 100 + 1, 0xFCFFFCFF, 4);    // gradient top: white
    expectColor(img, 100 + 220, 100 + 198, 0x03FF03FF, 4);  // gradient bottom: the accent slot
    expectColor(img, 100 + 300, 100 + 100, 0x00FF00FF);     // the line
    expectColor(img, 100 + 400, 100 + 100, 0x000000FF);     // nothing there
    // The eye's top edge passes through this pixel's centre: half blue, half red, when the
    // curve keeps within 0.2 px of its chords.
    Color edge = render(sprite, {}, Affine2::translate({100, 100}), 0.2f).color(100 + 100, 100 + 70);
    EXPECT_NEAR(edge.b, 0.5f, 0.15f);
    EXPECT_GT(edge.b, 0.1f);
    EXPECT_GT(edge.r, 0.1f);
}

TEST(VectorSprite, MaterialsTintSlotsAndLeaveLiteralsAlone) {
    VectorSprite sprite = loadProbe();
    MaterialMap materials;
    materials["body"].color = {0.5f, 1, 1, 1};
    Bitmap half = render(sprite, materials);
    // The tint multiplies the slot's colour: red 1 * 0.5 gives 0x80. The eye does not use this
    // slot and keeps its blue.
    expectColor(half, 150, 150, 0x800000FF);
    expectColor(half, 200, 200, 0x0000FFFF);
    // Starts again from a default material, so the tint above does not mix with the hue shift.
    materials["body"] = Material{};
    materials["body"].hueShift = 120;  // red -> green
    Bitmap shifted = render(sprite, materials);
    expectColor(shifted, 150, 150, 0x00FF00FF);
    materials["body"] = Material{{1, 1, 1, 0.5f}, 0, "", {}};
    expectColor(render(sprite, materials), 150, 150, 0x800000FF);  // half alpha over black
    // A pattern draws motifs inside the shape only.
    materials["body"] = Material{{1, 1, 1, 1}, 0, "stripes", {}};
    Bitmap striped = render(sprite, materials);
    int plain = 0, motif = 0;
    // The window covers sprite points 30 to 169, well within the body's outline. The eye's blue
    // pixels match neither test below and are not counted.
    for (int y = 130; y < 270; ++y)
        for (int x = 130; x < 270; ++x) {
            uint32_t v = striped.pixel(x, y);
            // Plain body pixels must match exactly. A motif pixel keeps red above 0xF0 while green
            // rises above 0x40, as in 0xFF8080FF.
            if (v == 0xFF0000FF) ++plain;
            else if ((v >> 8 & 255) > 0x40 && v >> 24 > 0xF0) ++motif;  // lighter red
        }
    EXPECT_GT(plain, 2000);
    EXPECT_GT(motif, 2000);
    // Outside the shapes the background is untouched, so the pattern is clipped to the body.
    expectColor(striped, 100 + 400, 100 + 100, 0x000000FF);
}

TEST(VectorSprite, BadJsonIsReportedWithFileAndPath) {
    struct Case {
        const char* json;
        const char* expected;
    };
    Case cases[] = {
        {R"({"slots": {"fur": "#AA8844"}, "shapes": [{"type":"circle","center":[0,0],"radius":5,"fill":"fur"},
            {"type":"circle","center":[0,0],"radius":5,"fill":"fur"}, {"type":"circle","center":[0,0],"radius":5,"fill":"fur"},
            {"type":"circle","center":[0,0],"radius":5,"fill":"skin"}]})",
         "content/art/pet.json: shapes[3].fill: unknown slot \"skin\""},
        {R"({"shapes": [{"type":"hexagon"}]})", "content/art/pet.json: shapes[0].type: unknown shape type"},
        {R"({"shapes": [{"type":"circle","center":[0],"radius":5,"fill":"#fff"}]})",
         "shapes[0].center: expected [x, y]"},
        {R"({"shapes": [{"type":"circle","center":[0,0],"radius":-5,"fill":"#fff"}]})",
         "shapes[0].radius: must be positive"},
        {R"({"shapes": [{"type":"rect","rect":[0,0,1,1],"fill":"#GG0000"}]})", "shapes[0].fill: bad colour"},
        {R"({"shapes": [{"type":"path","d":[["M",0,0],["X",1,1]],"fill":"#fff"}]})",
         "shapes[0].d[1][0]: unknown path command"},
        {R"({"shapes": [{"type":"path","d":[["C",0,0]],"fill":"#fff"}]})", "shapes[0].d[0]: \"C\" takes 6 numbers"},
        {R"({"shapes": [{"type":"line","points":[[0,0],[1,1]],"color":"#fff"}]})", "shapes[0].width: a line needs"},
        {R"({"shapes": [{"type":"polygon","points":[[0,0],[1,1]],"fill":"#fff"}]})",
         "shapes[0].points: needs at least 3"},
        {R"({"shapes": [{"type":"circle","center":[0,0],"radius":5,"fill":{"linear":["#fff"]}}]})",
         "shapes[0].fill.linear"},
        {R"({"slots": {"a": 3}, "shapes": []})", "content/art/pet.json: slots.a: expected"},
        {R"({"shapes": 3})", "content/art/pet.json: shapes: missing or not an array"},
        {R"({"shapes": [ )", "content/art/pet.json: "},
    };
    for (const Case& c : cases) {
        auto errors = parseErrors(c.json);
        ASSERT_FALSE(errors.empty()) << c.json;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
    // A bad shape is skipped; the good ones still load.
    std::vector<std::string> errors;
    auto sprite = VectorSprite::loadFile(kFixtures + "/broken_shape.json", errors);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->shapes().size(), 3u);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken_shape.json: shapes[3].fill: unknown slot \"skin\""), std::string::npos)
        << errors[0];
    // Comments are allowed.
    EXPECT_TRUE(parseErrors("// a comment\n{ /* x */ \"shapes\": [] }").empty());
}

// A sprite squashed on one axis (a lid opened to a sliver) keeps its edges along the other axis
// within a pixel: its detail is chosen for the axis it keeps, not for its area.
TEST(VectorSprite, ASquashedSpriteKeepsItsEdgesAlongTheAxisItKeeps) {
    std::vector<std::string> errors;
    auto bar = VectorSprite::parse(R"({"name": "bar", "shapes": [
        {"type": "roundedRect", "rect": [0, 0, 200, 100], "radius": [40, 40, 40, 40], "fill": "#FFFFFF"}]})",
                                   "bar.json", errors);
    ASSERT_TRUE(bar) << errors.front();
    for (float squash : {1.f, 0.1f, 0.02f}) {
        // 200 pixels wide from x = 100, centred on y = 500: along that row, the left end fades
        // over a pixel or two, not over many.
        const Bitmap img =
            render(*bar, {}, Affine2::translate({100, 500 - 50 * squash}) * Affine2::scale(Vec2{1, squash}));
        int fading = 0;
        for (int x = 90; x < 140; ++x) {
            const int red = int(img.pixel(x, 500) >> 24);
            fading += red > 16 && red < 240;
        }
        EXPECT_LE(fading, 2) << "squashed to " << squash;
        expectColor(img, 200, 500, 0xFFFFFFFF, 8);
    }
}

TEST(VectorArtLibrary, LoadsAFolderLogsBadFilesAndFindsByName) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    fs::path dir = fs::temp_directory_path() / ("zuzu-art-" + std::to_string(::getpid()));
    fs::create_directories(dir / "sub");
    // Placed in a subfolder to show that loading descends into folders. Overwriting copes with a
    // folder left behind by an earlier run.
    fs::copy_file(kFixtures + "/probe.json", dir / "sub" / "probe.json", fs::copy_options::overwrite_existing);
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before the folder is read.
    std::ofstream(dir / "garbage.json") << "{ not json";
    std::ofstream(dir / "flower.json") << R"({"shapes":[{"type":"circle","center":[0,0],"radius":5,"fill":"#ff0"}]})";
    std::ofstream(dir / "notes.txt") << "ignored";
    std::vector<std::string> logged;
    auto old = log::setSink([&](LogLevel, std::string_view m) { logged.emplace_back(m); });
    VectorArtLibrary lib;
    size_t n = lib.loadFolder(dir.string());
    EXPECT_EQ(lib.find("nobody"), nullptr);
    // The sink refers to the local list, so it is replaced before the checks, one of which can
    // leave the test early.
    log::setSink(old);
    // The probe and the flower count. The garbage file becomes an error instead, and the .txt file
    // is neither loaded nor reported.
    EXPECT_EQ(n, 2u);
    EXPECT_NE(lib.find("probe"), nullptr);
    EXPECT_NE(lib.find("flower"), nullptr);  // named after its file
    ASSERT_EQ(lib.errors().size(), 1u);
    EXPECT_NE(lib.errors()[0].find("garbage.json"), std::string::npos);
    bool loggedGarbage = false;
    for (auto& l : logged) loggedGarbage |= l.find("garbage.json") != std::string::npos;
    EXPECT_TRUE(loggedGarbage);
    fs::remove_all(dir);
}

TEST(VectorArtLibrary, ShippedArtLoadsCleanly) {
    VectorArtLibrary lib;
    lib.loadFolder(std::string(ZUZU_SOURCE_DIR) + "/content/art");
    EXPECT_TRUE(lib.errors().empty()) << lib.errors().front();
    ASSERT_TRUE(lib.contains("sample_button"));
    Bitmap img = render(*lib.find("sample_button"), {}, Affine2::translate({540, 960}));
    expectColor(img, 540, 960 - 150, 0x000000FF);  // above the button: nothing
    Color face = img.color(540 + 80, 960 - 40);
    EXPECT_GT(face.g, face.r + 0.2f);                // the green face
    expectColor(img, 540 + 10, 960, 0xFFFFFFFF, 3);  // the white play icon
}

TEST(SpriteMeshCache, TessellatesOncePerSpriteMaterialsAndScale) {
    VectorSprite sprite = loadProbe();
    SpriteMeshCache cache;
    MaterialMap none, tinted;
    tinted["body"].color = {0.5f, 0.5f, 0.5f, 1};
    DrawList list;
    // Only the translation changes from frame to frame. It is applied to the finished mesh and is
    // not part of the key, so twenty draws need one tessellation.
    for (int frame = 0; frame < 20; ++frame) {
        // Clearing in each pass leaves just the sprite of frame 19 in the list, which is what the
        // uncached draw is compared with.
        list.clear();
        drawSprite(list, sprite, Affine2::translate({float(frame), 0}), none, 1.f, &cache);
        cache.endFrame();
    }
    EXPECT_EQ(cache.tessellations(), 1u);
    // The cached mesh draws the same pixels as an uncached draw.
    DrawList uncached;
    drawSprite(uncached, sprite, Affine2::translate({19, 0}), none, 1.f);
    EXPECT_EQ(uncached.vertexCount(), list.vertexCount());
    // The list is no longer cleared from here on, since only the tessellation counter matters.
    drawSprite(list, sprite, {}, tinted, 1.f, &cache);
    EXPECT_EQ(cache.tessellations(), 2u);
    drawSprite(list, sprite, Affine2::scale(0.9f), none, 1.f, &cache);  // same scale bucket
    EXPECT_EQ(cache.tessellations(), 2u);
    drawSprite(list, sprite, Affine2::scale(3.f), none, 1.f, &cache);  // much larger: finer curves
    EXPECT_EQ(cache.tessellations(), 3u);
    // Unused entries go after the eviction age.
    SpriteMeshCache shortLived(2);
    shortLived.get(sprite, none, 1.f);
    for (int i = 0; i < 4; ++i) shortLived.endFrame();
    EXPECT_EQ(shortLived.size(), 0u);
}

TEST(ColorUtil, ConversionsAndShades) {
    struct Case {
        Color rgb;
        float h, s, l;
    };
    Case cases[] = {
        {{1, 0, 0}, 0, 1, 0.5f},
        {{0, 1, 0}, 120, 1, 0.5f},
        {{0, 0, 1}, 240, 1, 0.5f},
        {{1, 1, 1}, 0, 0, 1},
        {{0.5f, 0.25f, 0.75f}, 270, 0.5f, 0.5f},
        {{1, 0.8f, 0.6f}, 30, 1, 0.8f},
    };
    for (const Case& c : cases) {
        Hsl h = toHsl(c.rgb);
        EXPECT_NEAR(h.h, c.h, 0.1f);
        EXPECT_NEAR(h.s, c.s, 1e-3f);
        EXPECT_NEAR(h.l, c.l, 1e-3f);
        Color back = fromHsl(h);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-3f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-3f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-3f);
        Color hsv = fromHsv(toHsv(c.rgb));
        EXPECT_NEAR(hsv.r, c.rgb.r, 1e-3f);
        EXPECT_NEAR(hsv.g, c.rgb.g, 1e-3f);
        EXPECT_NEAR(hsv.b, c.rgb.b, 1e-3f);
    }
    Color honey = *parseHexColor("#E8A94C");
    Color outline = darken(honey, 0.25f);
    EXPECT_NEAR(toHsl(outline).l, toHsl(honey).l * 0.75f, 1e-3f);
    EXPECT_NEAR(toHsl(outline).h, toHsl(honey).h, 0.1f);
    EXPECT_GT(toHsl(lighten(honey, 0.2f)).l, toHsl(honey).l);
    EXPECT_NEAR(hueShift({1, 0, 0}, -120).b, 1, 1e-3f);
    EXPECT_EQ(parseHexColor("#11223344")->toRGBA8(), 0x11223344u);
    EXPECT_EQ(parseHexColor("#abc")->toRGBA8(), 0xAABBCCFFu);
    for (const char* bad : {"", "#", "112233", "#12345", "#GGGGGG", "#1122334455"})
        EXPECT_FALSE(parseHexColor(bad)) << bad;
}
