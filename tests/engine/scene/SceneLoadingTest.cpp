// Loading scenes in place and additively, asynchronously with activation held, unloading, and
// objects that survive loads.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace {

TEST(SceneLoading, SingleReplacesAdditiveStacksPersistentSurvives) {
    SceneWorld w;
    w.writeScene(
        "Home",
        R"({ "objects": [ { "name": "Keeper" }, { "name": "Cam", "components": [ { "type": "Camera" } ] } ] })");
    w.writeScene("Over", R"({ "objects": [ { "name": "Panel" } ] })");
    w.writeScene("Other", R"({ "objects": [ { "name": "Thing" } ] })");
    auto& sm = w.engine->scenes();
    sm.loadNow("Home", engine::LoadMode::Single);
    sm.DontDestroyOnLoad(w.engine->FindObject("Home:Keeper"));
    sm.LoadScene("Over", engine::LoadMode::Additive);
    EXPECT_FALSE(sm.IsLoaded("Over")) << "loads take effect at the end of the frame";
    w.frames(1);
    EXPECT_TRUE(sm.IsLoaded("Over"));
    EXPECT_EQ(sm.sceneCount(), 2);
    EXPECT_EQ(sm.activeScene()->name(), "Home");
    ASSERT_NE(sm.topScene(), nullptr);
    EXPECT_EQ(sm.topScene()->name(), "Over") << "the scene on top is the one loaded last";
    sm.UnloadScene("Over");
    w.frames(1);
    EXPECT_FALSE(sm.IsLoaded("Over"));
    ASSERT_NE(sm.topScene(), nullptr);
    EXPECT_EQ(sm.topScene()->name(), "Home") << "the persistent scene, made after Home, is never on top";
    sm.LoadScene("Other");
    w.frames(1);
    EXPECT_FALSE(sm.IsLoaded("Home"));
    EXPECT_EQ(sm.activeScene()->name(), "Other");
    EXPECT_NE(w.engine->FindObject("DontDestroyOnLoad:Keeper"), nullptr);
    EXPECT_EQ(engine::Camera::main(), nullptr) << "the camera went with its scene";
}

TEST(SceneLoading, AsyncActivationWaitsUntilAllowed) {
    SceneWorld w;
    w.writeScene("Splash", R"({ "objects": [ { "name": "Logo" } ] })");
    w.writeScene("Intro", R"({ "objects": [ { "name": "Pet" } ] })");
    auto& sm = w.engine->scenes();
    sm.loadNow("Splash", engine::LoadMode::Single);
    auto op = sm.LoadSceneAsync("Intro", engine::LoadMode::Additive);
    op->allowSceneActivation = false;
    // Far more frames than the load needs, so only the held flag can be keeping it back. Progress
    // rests at 0.9 until activation is allowed.
    w.frames(30);
    EXPECT_FALSE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(sm.IsLoaded("Intro"));
    op->allowSceneActivation = true;
    w.frames(1);
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(sm.IsLoaded("Intro"));
    EXPECT_TRUE(sm.IsLoaded("Splash"));

    // A scene that replaces every scene drops loads still held by the scenes it replaced, so
    // they cannot hold back the loads that come after it.
    auto held = sm.LoadSceneAsync("Splash", engine::LoadMode::Single);
    held->allowSceneActivation = false;
    // The held load must end inside this call: no frame runs before the two checks below.
    sm.loadNow("Intro", engine::LoadMode::Single);
    EXPECT_TRUE(held->isDone);
    EXPECT_TRUE(held->failed);
    sm.LoadScene("Splash", engine::LoadMode::Additive);
    w.frames(1);
    EXPECT_TRUE(sm.IsLoaded("Splash")) << "a later load waited behind the dropped one";

    // A scene without a file fails at the call itself, again with no frame run, so a caller
    // waiting on isDone does not hang.
    auto missing = sm.LoadSceneAsync("Nowhere");
    EXPECT_TRUE(missing->isDone);
    EXPECT_TRUE(missing->failed);
}

}  // namespace
