// A scene made of parts: an object whose content comes from another file, with overrides, and
// load errors that name the part's file, its line and the objects by name.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneLoader.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace {

void writePart(const std::filesystem::path& file, const std::string& json) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

bool anyHas(const std::vector<std::string>& errors, std::initializer_list<std::string> parts) {
    for (const std::string& e : errors) {
        bool all = true;
        for (const std::string& p : parts) all = all && e.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

std::string joined(const std::vector<std::string>& errors) {
    std::string s;
    for (auto& e : errors) s += e + "\n";
    return s;
}

}  // namespace

TEST(SceneInclude, AnObjectTakesItsContentFromAPartAndItsOwnPropertiesWin) {
    SceneWorld w;
    writePart(w.dir / "scenes" / "Home" / "Hud.part.json", R"({
        // the HUD, as its own file
        "name": "HUD", "active": true, "position": [1, 2, 0],
        "children": [ { "name": "Coins" }, { "include": "Label.part.json", "name": "Score" } ] })");
    writePart(w.dir / "scenes" / "Home" / "Label.part.json", R"({ "name": "Label", "tag": "label" })");
    w.writeScene("Home", R"({ "objects": [
        { "name": "Clock" },
        { "include": "Home/Hud.part.json", "active": false } ] })");
    ASSERT_NE(w.engine->scenes().loadNow("Home", engine::LoadMode::Single), nullptr) << joined(w.logged);
    engine::GameObject* hud = w.engine->FindObject("Home:HUD");
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(hud->activeSelf()) << "the including object's property replaces the part's";
    EXPECT_FLOAT_EQ(hud->transform.position.y, 2.f) << "what it does not write comes from the part";
    ASSERT_NE(w.engine->FindObject("Home:HUD/Coins"), nullptr);
    engine::GameObject* score = w.engine->FindObject("Home:HUD/Score");
    ASSERT_NE(score, nullptr) << "a part includes others, relative to its own folder";
    EXPECT_EQ(score->tag, "label");
}

TEST(SceneInclude, AnErrorInAPartNamesThePartItsLineAndTheObjectsByName) {
    SceneWorld w;
    writePart(w.dir / "scenes" / "Home" / "Hud.part.json",
              "{ \"name\": \"HUD\",\n"
              "  \"children\": [\n"
              "    { \"name\": \"Coins\",\n"
              "      \"components\": [\n"
              "        { \"type\": \"NoSuchComponent\" } ] } ] }\n");
    w.writeScene("Home",
                 "{ \"objects\": [\n  { \"name\": \"Canvas\", \"children\": [\n    { \"include\": "
                 "\"Home/Hud.part.json\" } ] },\n"
                 "  { \"name\": \"Bad\", \"layer\": \"x\" } ] }\n");
    auto errors = engine::SceneLoader::validate(w.dir / "scenes" / "Home.scene.json");
    EXPECT_TRUE(anyHas(
        errors, {"Hud.part.json:5: ", "Canvas/HUD/Coins: ", "children[0].components[0].type: unknown component"}))
        << joined(errors);
    EXPECT_TRUE(anyHas(errors, {"Home.scene.json:4: ", "Bad: ", "objects[1]"})) << joined(errors);
}

TEST(SceneInclude, APartOutsideTheScenesFolderMissingOrIncludingItselfIsAnError) {
    struct Case {
        const char* name;
        const char* include;
        const char* expected;
    };
    const Case cases[] = {
        {"outside", "../secret.json", "is not a file inside the scenes folder"},
        {"absolute", "/etc/passwd", "is not a file inside the scenes folder"},
        {"missing", "Home/None.part.json", "cannot be read"},
        {"itself", "Home/Loop.part.json", "includes itself"},
        {"not a path", nullptr, "expected the path of a scene part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneWorld w;
        writePart(w.dir / "scenes" / "Home" / "Loop.part.json",
                  R"({ "name": "L", "children": [ { "include": "Loop.part.json" } ] })");
        std::ofstream(w.dir / "secret.json") << R"({ "name": "Secret" })";
        const std::string include = c.include ? "\"" + std::string(c.include) + "\"" : "5";
        w.writeScene("Home", R"({ "objects": [ { "include": )" + include + " } ] }");
        auto errors = engine::SceneLoader::validate(w.dir / "scenes" / "Home.scene.json");
        EXPECT_TRUE(anyHas(errors, {c.expected})) << joined(errors);
        EXPECT_EQ(w.engine->scenes().loadNow("Home", engine::LoadMode::Single), nullptr);
    }
}
