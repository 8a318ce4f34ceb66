// The animator component and the rig in a live scene: controller loading by name, events
// reaching operations of the object's components (and unknown ones reported with their source),
// channels written relative to the scene's pose, and only when they move.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/Rig.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/scene/AnimationStateReader.h"
#include "engine/scene/Registry.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace {

struct Counter : engine::Component {
    static inline int calls = 0;
    static inline int lastArg = 0;
    void Ping() { ++calls; }
    void PingInt(int v) { lastArg = v; }
    static void Register(engine::ClassBuilder<Counter>& b) {
        b.op("Ping", &Counter::Ping);
        b.op("PingInt", &Counter::PingInt);
    }
};
ZUZU_REGISTER_COMPONENT(Counter)
// This test binary links the components without the interface module that registers them.
engine::AutoRegisterComponent<engine::AnimatorComponent> regAnimator("Animator");
engine::AutoRegisterComponent<engine::Rig> regRig("Rig");
engine::AutoRegisterComponent<engine::SpriteRenderer> regSprite("SpriteRenderer");

const char* kController = R"({
  "clips": [
    {"name": "nod", "length": 1, "loop": true,
     "tracks": {"Head.rotation": [[0, 0], [0.5, 10], [1, 0]], "Head.scaleY": [[0, 1], [1, 2]],
                "Body:dirt.alpha": [[0, 0.5], [1, 0.5]], "Ghost.x": [[0, 0], [1, 1]]},
     "events": [{"time": 0.25, "call": "Ping"}, {"time": 0.5, "call": "PingInt", "int": 7}, {"time": 0.75, "call": "Nowhere"}]}
  ],
  "layers": [{"name": "Base", "states": [{"name": "Idle"}, {"name": "Nod", "clip": "nod"}]}]
})";

struct RigWorld : SceneWorld {
    RigWorld() {
        engine::AnimatorComponent::installStateReader();
        std::filesystem::create_directories(dir / "anim");
        std::ofstream(dir / "anim" / "t.controller.json") << kController;
        writeScene("S", R"({"objects": [
          {"name": "Pet", "components": [{"type": "Animator", "fields": {"controller": "t"}}, {"type": "Counter"}],
           "children": [{"name": "Model", "components": [{"type": "Rig"}], "children": [
             {"name": "Body", "components": [{"type": "SpriteRenderer", "fields": {"sprite": "x"}}], "children": [
               {"name": "Head", "rotation": [0, 0, 5], "scale": [1, 3, 1]}]}]}]}]})");
        engine->scenes().LoadScene("S");
        frames(1);
        pet = engine->FindObject("S:Pet");
        anim = pet->GetComponent<engine::AnimatorComponent>();
        head = engine->FindObject("S:Pet/Model/Body/Head");
    }
    engine::GameObject* pet = nullptr;
    engine::GameObject* head = nullptr;
    engine::AnimatorComponent* anim = nullptr;
};

TEST(AnimatorRig, EventsCallOperationsAndUnknownOnesNameTheirSource) {
    RigWorld w;
    ASSERT_NE(w.anim, nullptr);
    EXPECT_EQ(w.anim->controllerName(), "t");
    Counter::calls = 0;
    Counter::lastArg = 0;
    ASSERT_TRUE(w.anim->Play("Nod", 0, 0));
    w.frames(60);  // one second of the looping clip
    EXPECT_EQ(Counter::calls, 1);
    EXPECT_EQ(Counter::lastArg, 7);
    EXPECT_TRUE(w.loggedContains("\"Nowhere\""));
    EXPECT_TRUE(w.loggedContains("clip \"nod\""));
    EXPECT_TRUE(w.loggedContains("channel \"Ghost.x\""));  // no such object: logged, not fatal
    EXPECT_EQ(w.anim->GetCurrentStateName(0), "Nod");
    EXPECT_FALSE(w.anim->Play("Missing", 0, 0));
    EXPECT_FALSE(w.anim->SetController("../t"));  // names never reach outside the anim folder
    EXPECT_EQ(w.anim->controllerName(), "t");
}

TEST(AnimatorRig, ChannelsAreRelativeToTheScenePoseAndFreeWhenStill) {
    RigWorld w;
    w.frames(2);
    // In the empty state nothing moves: the scene pose stays as written.
    EXPECT_FLOAT_EQ(w.head->transform.rotation.z, 5);
    EXPECT_FLOAT_EQ(w.head->transform.scale.y, 3);
    w.anim->Play("Nod", 0, 0.5f);
    w.frames(1);
    // rotation adds to the bind value (5 + ~10), scale multiplies it (3 x ~1.5)
    EXPECT_NEAR(w.head->transform.rotation.z, 15, 0.5);
    EXPECT_NEAR(w.head->transform.scale.y, 4.5, 0.1);
    // A constant channel (dirt alpha 0.5 all along) is written once; code may then own it.
    auto* sr = w.engine->FindObject("S:Pet/Model/Body")->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(sr->material("dirt")->color.a, 0.5f);
    sr->material("dirt")->color.a = 0.9f;
    w.frames(3);
    EXPECT_FLOAT_EQ(sr->material("dirt")->color.a, 0.9f);
    // Back to the empty state: channels return to rest, the pose to the scene's.
    w.anim->Play("Idle", 0, 0);
    w.frames(2);
    EXPECT_NEAR(w.head->transform.rotation.z, 5, 1e-4);
    EXPECT_NEAR(w.head->transform.scale.y, 3, 1e-4);
}

TEST(AnimatorRig, StateReaderFindsTheAnimatorOnTheObjectOrBelow) {
    RigWorld w;
    w.anim->Play("Nod", 0, 0);
    w.frames(1);
    ASSERT_TRUE(engine::AnimationStateReader::read);
    auto* counter = w.pet->GetComponent<Counter>();
    EXPECT_EQ(engine::AnimationStateReader::read(*counter, 0).value_or("?"), "Nod");
    EXPECT_FALSE(engine::AnimationStateReader::read(*counter, 3).has_value());
    auto* rig = w.engine->FindObject("S:Pet/Model")->GetComponent<engine::Rig>();
    EXPECT_FALSE(engine::AnimationStateReader::read(*rig, 0).has_value());  // the animator is above, not below
}

}  // namespace
