// Numbered materials of a sprite renderer and the references scene files make to them: the
// numbering (the renderer's list, else the sprite's slots by name), "path#N" references and
// their errors, the drawn colour after the hue turn and the tint, and the hue parameters.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/components/MaterialRef.h"
#include "engine/components/RenderContext.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/render/SpriteMeshCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/VectorArtLibrary.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Services.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace {
struct Holder : engine::Component {
    engine::MaterialRef one;
    std::vector<engine::MaterialRef> many;
    static void Register(engine::ClassBuilder<Holder>& b) {
        b.field("one", &Holder::one);
        b.field("many", &Holder::many);
    }
};
ZUZU_REGISTER_COMPONENT(Holder)
engine::AutoRegisterComponent<engine::SpriteRenderer> regMaterialSprite("SpriteRenderer");

struct MaterialWorld : SceneWorld {
    engine::VectorArtLibrary art;
    MaterialWorld() {
        std::filesystem::create_directories(dir / "art");
        // Pure red and pure green slots, so a hue turn is easy to read.
        std::ofstream(dir / "art" / "swatch.json")
            << R"({"name": "swatch", "slots": {"paint": "#FF0000", "base": "#00FF00"},
                  "shapes": [{"type": "rect", "rect": [0, 0, 10, 10], "fill": "paint"}]})";
        art.loadFolder((dir / "art").string());
        engine->services().setBorrowed<engine::VectorArtLibrary>(&art);
    }
    engine::GameObject* load(const std::string& holderFields) {
        writeScene("S", R"({"objects": [
          {"name": "Ordered", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "swatch", "materialSlots": ["paint", "base"]}}]},
          {"name": "ByName", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "swatch"}}]},
          {"name": "H", "components": [{"type": "Holder", "fields": )" +
                            holderFields + R"(}]},
          {"name": "Cam", "components": [{"type": "Camera"}]}]})");
        engine->scenes().LoadScene("S");
        frames(1);
        return engine->FindObject("S:H");
    }
};
}  // namespace

TEST(Materials, NumberingReferencesAndTheDrawnColour) {
    MaterialWorld w;
    engine::GameObject* h = w.load(R"({"one": "Ordered#1", "many": ["Ordered", "ByName#0", "ByName#1"]})");
    ASSERT_NE(h, nullptr);
    auto* holder = h->GetComponent<Holder>();
    auto* ordered = w.engine->FindObject("S:Ordered")->GetComponent<engine::SpriteRenderer>();
    auto* byName = w.engine->FindObject("S:ByName")->GetComponent<engine::SpriteRenderer>();
    // The list numbers the materials; without one, the slots count in name order (base, paint).
    EXPECT_EQ(holder->one.get(), ordered->material("base"));
    EXPECT_EQ(holder->many[0].get(), ordered->material("paint")) << "no number is material 0";
    EXPECT_EQ(byName->slotAt(0), "base");
    EXPECT_EQ(byName->slotAt(1), "paint");
    EXPECT_EQ(byName->slotAt(2), "");
    EXPECT_EQ(ordered->materialAt(2), nullptr) << "past the list there is no material";

    engine::Color c;
    ASSERT_TRUE(ordered->materialColor(0, c));
    EXPECT_NEAR(c.r, 1, 1e-4);
    EXPECT_NEAR(c.g, 0, 1e-4);
    // A third of the way round the wheel red becomes green; the tint then multiplies it.
    engine::Material* m = ordered->materialAt(0);
    ASSERT_TRUE(engine::setShaderParameter(*m, "_HSLAAdjust", 120));
    m->color = {1, 1, 1, 0.5f};
    ASSERT_TRUE(ordered->materialColor(0, c));
    EXPECT_NEAR(c.r, 0, 1e-3);
    EXPECT_NEAR(c.g, 1, 1e-3);
    EXPECT_NEAR(c.a, 0.5f, 1e-4);
    ASSERT_TRUE(engine::setShaderParameter(*m, "_Hue", 240));
    ASSERT_TRUE(ordered->materialColor(0, c));
    EXPECT_NEAR(c.b, 1, 1e-3);
    EXPECT_FALSE(engine::setShaderParameter(*m, "_Glow", 1)) << "an unknown parameter is refused";
    EXPECT_FLOAT_EQ(m->hueShift, 240);
    EXPECT_FALSE(ordered->materialColor(5, c));
}

TEST(Materials, ABadReferenceNamesItsFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"one": "Ordered#x"})", "is not a material number"},
        {R"({"one": "Ordered#7"})", "has no material 7"},
        {R"({"one": "Nowhere#0"})", "Nowhere"},
        {R"({"one": 3})", "expected \"object path#material number\""},
    };
    for (auto [fields, message] : cases) {
        SCOPED_TRACE(fields);
        MaterialWorld w;
        w.load(fields);
        EXPECT_TRUE(w.loggedContains(message));
    }
}

// The renderer keeps the slot colours merged under the materials from frame to frame: a change
// to either must show in the very next frame, and so must taking it back.
TEST(Materials, ADrawnSpriteShowsEveryChangeOfItsColoursAtOnce) {
    MaterialWorld w;
    w.load("{}");
    auto* sprite = w.engine->FindObject("S:ByName")->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(engine::Camera::main(), nullptr);
    engine::TextureStore textures;
    engine::TextRenderer text(textures);
    engine::SpriteMeshCache meshes;
    engine::DrawList list;
    auto drawn = [&] {
        list.clear();
        engine::RenderContext ctx{
            list, engine::Letterbox::fit(1080, 1920), text, meshes, w.art, engine::Camera::main()};
        sprite->Draw(ctx);
        return list.batches().empty() || list.batches()[0].vertices.empty() ? engine::Color{0, 0, 0, 0}
                                                                            : list.batches()[0].vertices[0].color;
    };
    const engine::Color red{1, 0, 0, 1}, darkRed{0.5f, 0, 0, 1}, halfRed{1, 0, 0, 0.5f};
    EXPECT_EQ(drawn(), red) << "the slot's own colour";
    EXPECT_EQ(drawn(), red) << "drawn again unchanged";
    sprite->slotColors["paint"] = {0.5f, 1, 1, 1};  // tints multiply the slot's colour
    EXPECT_EQ(drawn(), darkRed) << "a scene tint";
    sprite->materials["paint"].color = {1, 1, 1, 0.5f};
    EXPECT_EQ(drawn(), halfRed) << "a material wins over the tint";
    sprite->materials["paint"].color.a = 0.25f;
    EXPECT_EQ(drawn(), (engine::Color{1, 0, 0, 0.25f})) << "the material changed in place";
    sprite->materials.clear();
    EXPECT_EQ(drawn(), darkRed) << "the material taken away";
    sprite->slotColors.clear();
    EXPECT_EQ(drawn(), red) << "the tint taken away";
}
