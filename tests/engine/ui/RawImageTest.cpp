// A picture made at run time: where it lands in its box, and its texture's life (uploaded once,
// replaced when the picture is, gone with the component).
#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/ui/CanvasWorld.h"

namespace engine {
namespace {

struct Picture : CanvasWorld {
    void SetUp() override {
        CanvasWorld::SetUp();
        object = boxOnCanvas("Photo");
        image = object->AddComponent<RawImage>();
    }
    void draw() { frames.build(*engine, Letterbox::fit(1080, 1920)); }

    FrameRenderer frames{ZUZU_SOURCE_DIR "/content/art/hud"};  // a few sprites; none is drawn here
    GameObject* object = nullptr;
    RawImage* image = nullptr;
};

TEST_F(Picture, FitsItsBoxInProportionOrFillsIt) {
    struct Case {
        int w, h;
        bool keep;
        Rect expected;
    } cases[] = {
        {100, 50, true, {440, 910, 200, 100}},   // wide: full width, centred up and down
        {50, 100, true, {490, 860, 100, 200}},   // tall: full height, centred sideways
        {400, 400, true, {440, 860, 200, 200}},  // larger and square: scaled down to the box
        {100, 50, false, {440, 860, 200, 200}},  // stretched when asked to
    };
    for (const Case& c : cases) {
        image->preserveAspect = c.keep;
        image->setPicture(Bitmap(c.w, c.h, 0xFF0000FF));
        Rect r = image->pictureRect();
        EXPECT_EQ(r.x, c.expected.x) << c.w << "x" << c.h;
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
    image->setPicture({});
    EXPECT_EQ(image->pictureRect().w, 0) << "no picture, nothing drawn";
}

TEST_F(Picture, TheTextureIsMadeOnceReplacedWithThePictureAndGoesWithIt) {
    draw();
    EXPECT_EQ(frames.textures().size(), 0u) << "no picture, no texture";
    image->setPicture(Bitmap(8, 8, 0x00FF00FF));
    draw();
    ASSERT_EQ(frames.textures().size(), 1u);
    draw();
    EXPECT_EQ(frames.textures().size(), 1u) << "a picture that stays is not uploaded again";
    image->setPicture(Bitmap(4, 4, 0x0000FFFF));
    draw();
    EXPECT_EQ(frames.textures().size(), 1u) << "a new picture takes the old one's place";
    engine->destroyNow(object);
    EXPECT_EQ(frames.textures().size(), 0u);
}

}  // namespace
}  // namespace engine
