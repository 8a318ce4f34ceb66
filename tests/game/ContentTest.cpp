// Every shipped scene loads without errors: components, fields, references and templates all
// resolve (references into the house included). A broken scene file fails here rather than in
// front of a player.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/clock/SettableClock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneLoader.h"
#include "engine/store/Store.h"
#include "engine/ui/UiModule.h"

TEST(Content, EveryShippedSceneValidates) {
    auto store = engine::Store::inMemory();
    engine::SettableClock clock;
    std::filesystem::path content = ZUZU_SOURCE_DIR "/content";
    engine::Engine e({content, content, 1}, *store, clock);
    engine::registerUiComponents();
    // The screens loaded over the house (the bath, the sink) name the house's objects ("Main:Pet"),
    // so every scene is checked with the house loaded, as it is when they open.
    e.scenes().LoadScene("Main");
    e.Frame(1.0 / 60);
    ASSERT_TRUE(e.scenes().IsLoaded("Main"));
    int scenes = 0;
    for (auto& entry : std::filesystem::directory_iterator(content / "scenes")) {
        if (entry.path().string().find(".scene.json") == std::string::npos) continue;
        ++scenes;
        auto errors = engine::SceneLoader::validate(entry.path());
        std::string all;
        for (auto& err : errors) all += err + "\n";
        EXPECT_TRUE(errors.empty()) << all;
    }
    EXPECT_GT(scenes, 0);
}
