// World matrices through a hierarchy: each object keeps its local matrix between frames, so a
// change to any transform in the chain, and a new parent, must still show at once.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Scene.h"

namespace {

void expectNear(engine::Vec2 got, engine::Vec2 want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

TEST(Transform, AWorldPositionFollowsEveryChangeInItsChain) {
    SceneWorld w;
    w.writeScene("S", R"({ "objects": [
        { "name": "Root", "position": [100, 0, 0],
          "children": [ { "name": "Arm", "position": [10, 0, 0],
                          "children": [ { "name": "Hand", "position": [5, 0, 0] } ] } ] },
        { "name": "Other", "position": [0, 50, 0] } ] })");
    ASSERT_NE(w.engine->scenes().loadNow("S", engine::LoadMode::Single), nullptr);
    engine::GameObject* root = w.engine->FindObject("S:Root");
    engine::GameObject* arm = w.engine->FindObject("S:Root/Arm");
    engine::GameObject* hand = w.engine->FindObject("S:Root/Arm/Hand");
    engine::GameObject* other = w.engine->FindObject("S:Other");
    ASSERT_TRUE(root && arm && hand && other);
    expectNear(hand->worldPosition(), {115, 0}, "as loaded");
    expectNear(hand->worldPosition(), {115, 0}, "asked again");
    arm->transform.rotation.z = 90;  // the hand's 5 px now point down
    expectNear(hand->worldPosition(), {110, 5}, "its parent turned");
    root->transform.scale = {2, 2, 1};
    expectNear(hand->worldPosition(), {120, 10}, "the root grew");
    hand->transform.position.x = 0;
    expectNear(hand->worldPosition(), {120, 0}, "itself moved");
    arm->transform.rotation.z = 0;
    hand->transform.position.x = 5;
    expectNear(hand->worldPosition(), {130, 0}, "changed back");
    hand->SetParent(other);
    expectNear(hand->worldPosition(), {5, 50}, "under a new parent");
}

}  // namespace
