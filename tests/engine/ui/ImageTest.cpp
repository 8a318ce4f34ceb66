// An interface picture keeps the sprite it found for its name: when the name changes, or the
// picture is drawn through another library, it draws what a picture made afresh would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Letterbox.h"
#include "engine/ui/FrameRenderer.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/CanvasWorld.h"

namespace engine {
namespace {

struct Pictures : CanvasWorld {
    Image* picture(const std::string& sprite) {
        Image* image = boxOnCanvas("Picture")->AddComponent<Image>();
        image->sprite = sprite;
        return image;
    }
    // What the frame draws: its vertices, counted and hashed (positions and colours).
    std::string drawn(FrameRenderer& frames) {
        size_t n = 0, hash = 0;
        for (const DrawBatch& b : frames.build(*engine, Letterbox::fit(1080, 1920)).batches())
            for (const Vertex& v : b.vertices) {
                for (float f : {v.pos.x, v.pos.y}) hash = hash * 1000003 ^ std::hash<float>{}(f);
                hash = hash * 1000003 ^ v.color.toRGBA8();
                ++n;
            }
        return std::to_string(n) + " vertices, hash " + std::to_string(hash);
    }
};

TEST_F(Pictures, APictureDrawsTheSpriteItsNameSaysNow) {
    FrameRenderer hud{ZUZU_SOURCE_DIR "/content/art/hud"};
    // What each name draws in a picture of its own, drawn once.
    const std::vector<std::string> names = {"hud_icon_happiness", "hud_coin", "no_such_sprite", ""};
    std::vector<std::string> expected;
    for (const std::string& n : names) {
        Image* fresh = picture(n);
        expected.push_back(drawn(hud));
        Destroy(fresh->gameObject());
        engine->Frame(0);
    }
    ASSERT_NE(expected[0], expected[1]);
    ASSERT_NE(expected[0], expected[3]);

    Image* image = picture(names[0]);
    for (size_t i : {0, 1, 0, 2, 1, 3, 0}) {
        image->sprite = names[i];
        EXPECT_EQ(drawn(hud), expected[i]) << "now " << names[i];
    }
    // The same name in another library with other art: that library's sprite, or none.
    FrameRenderer other{ZUZU_SOURCE_DIR "/content/art/pet"};
    image->sprite = names[1];
    drawn(hud);
    EXPECT_EQ(drawn(other), expected[3]) << "the pet's art has no such sprite: a plain box";
}

}  // namespace
}  // namespace engine
