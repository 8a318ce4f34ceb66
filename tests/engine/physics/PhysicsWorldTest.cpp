// The physics world as scenes use it: fixed steps, bodies of each type, triggers and collisions
// with the other object's name and tag, layers, queries and replayable runs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../scene/SceneTestSupport.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace {

std::vector<std::string> g_hits;

// Writes "<self> <phase> <other>/<tag>" for every callback it hears.
class HitLog : public engine::Component {
public:
    void OnTriggerEnter(engine::GameObject* o) override { log("TriggerEnter", o); }
    void OnTriggerStay(engine::GameObject* o) override { log("TriggerStay", o); }
    void OnTriggerExit(engine::GameObject* o) override { log("TriggerExit", o); }
    void OnCollisionEnter(engine::GameObject* o) override { log("CollisionEnter", o); }
    void OnCollisionStay(engine::GameObject* o) override { log("CollisionStay", o); }
    void OnCollisionExit(engine::GameObject* o) override { log("CollisionExit", o); }
    static void Register(engine::ClassBuilder<HitLog>&) {}

private:
    void log(const char* phase, engine::GameObject* o) {
        g_hits.push_back(gameObject()->name + " " + phase + " " + o->name + "/" + o->tag);
    }
};
ZUZU_REGISTER_COMPONENT(HitLog)

int count(const std::string& entry) {
    int n = 0;
    for (auto& h : g_hits) n += h == entry;
    return n;
}

struct PhysicsScene : SceneWorld {
    explicit PhysicsScene(const std::string& objects) {
        engine::registerPhysicsComponents();
        g_hits.clear();
        writeScene("P", R"({ "objects": [ )" + objects + "] }");
        scene = engine->scenes().loadNow("P", engine::LoadMode::Single);
    }
    engine::GameObject* find(const char* path) { return engine->FindObject(path); }
    engine::PhysicsWorld& world() { return engine::PhysicsWorld::of(*engine); }
    // Forgets the callbacks heard so far, runs the frames, and returns the steps they held.
    long stepsOver(int n) {
        g_hits.clear();
        long before = world().stepCount();
        frames(n);
        return world().stepCount() - before;
    }
    engine::Scene* scene = nullptr;
};

// A mouth sensor tagged "Food" and a kinematic food that game code moves, as the kitchen has.
const char* kMouthAndFood = R"(
  { "name": "Mouth", "tag": "Food", "position": [0, 2, 0],
    "components": [ {"type": "Collider2D", "fields": {"isTrigger": true, "size": [1, 0.6]}}, {"type": "HitLog"} ] },
  { "name": "Apple", "tag": "Untagged", "position": [-4, -6, 0],
    "components": [ {"type": "Rigidbody2D", "fields": {"bodyType": 1}},
                    {"type": "Collider2D", "fields": {"shape": 1, "radius": 0.4}}, {"type": "HitLog"} ] }
)";

TEST(PhysicsWorld, KinematicObjectMovedByCodeReportsTriggersWithNameAndTag) {
    PhysicsScene w(kMouthAndFood);
    ASSERT_NE(w.scene, nullptr);
    auto* apple = w.find("Apple");
    w.frames(3);
    EXPECT_TRUE(g_hits.empty());

    // Carried over the mouth as a finger would, a few frames at a time.
    for (int i = 1; i <= 10; ++i) {
        apple->transform.position = {-4 + 0.4f * i, -6 + 0.8f * i, 0};
        w.frames(1);
    }
    w.frames(2);  // a frame of 1/60 s may hold no step
    EXPECT_EQ(count("Mouth TriggerEnter Apple/Untagged"), 1);
    EXPECT_EQ(count("Apple TriggerEnter Mouth/Food"), 1);
    long steps = w.stepsOver(6);  // 0.1 s: four or five steps, as the accumulator falls
    EXPECT_GE(steps, 4);
    EXPECT_EQ(count("Apple TriggerStay Mouth/Food"), steps);
    EXPECT_EQ(count("Mouth TriggerStay Apple/Untagged"), steps);

    apple->transform.position = {3, -6, 0};
    w.frames(2);
    EXPECT_EQ(count("Apple TriggerExit Mouth/Food"), 1);
    EXPECT_EQ(count("Mouth TriggerExit Apple/Untagged"), 1);
    // The kinematic body landed exactly where the code put it; nothing moved it further.
    EXPECT_FLOAT_EQ(apple->transform.position.x, 3);
    EXPECT_FLOAT_EQ(apple->transform.position.y, -6);
    EXPECT_EQ(count("Apple CollisionEnter Mouth/Food"), 0);
}

TEST(PhysicsWorld, OnlyAWorldWithSomethingToSolveIsSolvedAndPairsStayMeanwhile) {
    // Kinematic objects and sensors only: Box2D has nothing to solve, the triggers still come.
    {
        PhysicsScene w(kMouthAndFood);
        auto* apple = w.find("Apple");
        apple->transform.position = {0, 2, 0};  // over the mouth
        w.frames(3);
        EXPECT_EQ(count("Apple TriggerEnter Mouth/Food"), 1);
        long steps = w.stepsOver(30);
        EXPECT_EQ(steps, 25);
        EXPECT_EQ(count("Apple TriggerStay Mouth/Food"), steps);
        EXPECT_EQ(count("Mouth TriggerStay Apple/Untagged"), steps);
        apple->transform.position = {3, -6, 0};
        w.frames(2);
        EXPECT_EQ(count("Apple TriggerExit Mouth/Food"), 1);
        EXPECT_FLOAT_EQ(apple->transform.position.x, 3);

        // A sensor that comes while nothing moves finds what it lies over.
        g_hits.clear();
        engine::GameObject* late = w.scene->CreateObject("Late");
        late->SetActive(false);
        late->transform.position = {3, -6, 0};
        auto* sensor = static_cast<engine::Collider2D*>(late->AddComponent("Collider2D"));
        ASSERT_NE(sensor, nullptr);
        sensor->isTrigger = true;
        late->AddComponent("HitLog");
        late->SetActive(true);
        w.frames(3);
        EXPECT_EQ(count("Apple TriggerEnter Late/"), 1);
        EXPECT_EQ(w.world().solvedStepCount(), 0);
    }
    // A dynamic ball at rest on the ground sleeps: its steps are not solved, yet it stays in
    // touch; a push wakes it and the solver takes it up again.
    PhysicsScene w(R"(
      { "name": "Ground", "tag": "Floor", "position": [0, -5, 0],
        "components": [ {"type": "Collider2D", "fields": {"size": [20, 1]}} ] },
      { "name": "Ball", "position": [0, -4, 0],
        "components": [ {"type": "Rigidbody2D"}, {"type": "Collider2D", "fields": {"shape": 1, "radius": 0.5}},
                        {"type": "HitLog"} ] }
    )");
    w.frames(240);  // lands and falls asleep
    ASSERT_EQ(count("Ball CollisionEnter Ground/Floor"), 1);
    long solved = w.world().solvedStepCount();
    long steps = w.stepsOver(30);
    EXPECT_EQ(w.world().solvedStepCount() - solved, 0);
    EXPECT_EQ(count("Ball CollisionStay Ground/Floor"), steps);
    w.find("Ball")->GetComponent<engine::Rigidbody2D>()->AddImpulse({0, 5});
    w.frames(30);
    EXPECT_GT(w.world().solvedStepCount() - solved, 20);
    EXPECT_GT(w.find("Ball")->transform.position.y, -3.9f);  // it flew up
}

TEST(PhysicsWorld, DynamicBodyFallsInFixedStepsAndRestsOnTheGround) {
    PhysicsScene w(R"(
      { "name": "Ground", "tag": "Floor", "position": [0, -5, 0],
        "components": [ {"type": "Collider2D", "fields": {"size": [20, 1]}}, {"type": "HitLog"} ] },
      { "name": "Ball", "position": [0, 0, 0],
        "components": [ {"type": "Rigidbody2D"}, {"type": "Collider2D", "fields": {"shape": 1, "radius": 0.5}},
                        {"type": "HitLog"} ] }
    )");
    auto* ball = w.find("Ball");
    long before = w.world().stepCount();
    w.frames(30);  // half a second: 25 steps of 0.02 s
    EXPECT_EQ(w.world().stepCount() - before, 25);
    float y = ball->transform.position.y;
    // Free fall: about g t^2 / 2 = 1.23 units after 0.5 s (the integrator lands a step early).
    EXPECT_NEAR(y, -1.23f, 0.08f);
    EXPECT_TRUE(g_hits.empty());

    w.frames(180);
    EXPECT_EQ(count("Ball CollisionEnter Ground/Floor"), 1);
    EXPECT_EQ(count("Ground CollisionEnter Ball/"), 1);
    EXPECT_GT(count("Ball CollisionStay Ground/Floor"), 50);
    // Resting on the ground's top (-4.5) with its radius of 0.5, within Box2D's skin.
    EXPECT_NEAR(ball->transform.position.y, -4.0f, 0.02f);
}

TEST(PhysicsWorld, LayersThatDoNotCollideNeitherTouchNorTrigger) {
    PhysicsScene w(kMouthAndFood);
    auto* apple = w.find("Apple");
    apple->layer = 5;
    w.world().setLayerCollision(5, 0, false);
    apple->transform.position = {0, 2, 0};
    w.frames(3);
    EXPECT_TRUE(g_hits.empty());
    EXPECT_EQ(w.world().overlapPoint({0, 2}, 1u << 5), w.find("Apple")->GetComponent<engine::Collider2D>());

    w.world().setLayerCollision(5, 0, true);
    w.frames(2);
    EXPECT_EQ(count("Apple TriggerEnter Mouth/Food"), 1);
}

TEST(PhysicsWorld, PointAndRayQueriesFindTheNearestAndRespectMasksAndTriggers) {
    PhysicsScene w(R"(
      { "name": "Near", "position": [3, 0, 0], "components": [ {"type": "Collider2D", "fields": {"size": [1, 1]}} ] },
      { "name": "Far", "position": [6, 0, 0], "components": [ {"type": "Collider2D", "fields": {"size": [1, 1]}} ] },
      { "name": "Sensor", "position": [1, 0, 0],
        "components": [ {"type": "Collider2D", "fields": {"isTrigger": true, "shape": 1, "radius": 0.25}} ] },
      { "name": "Tri", "position": [0, 5, 0],
        "components": [ {"type": "Collider2D", "fields": {"shape": 2, "points": [[-1, 0], [1, 0], [0, 1]]}} ] }
    )");
    auto& world = w.world();
    w.find("Far")->layer = 3;
    w.frames(1);

    auto hit = world.raycast({0, 0}, {2, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Sensor");
    EXPECT_NEAR(hit->distance, 0.75f, 1e-3);
    hit = world.raycast({0, 0}, {1, 0}, 100, engine::PhysicsWorld::kAllLayers, false);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Near");
    EXPECT_NEAR(hit->point.x, 2.5f, 1e-3);
    EXPECT_NEAR(hit->normal.x, -1.f, 1e-3);
    hit = world.raycast({0, 0}, {1, 0}, 100, 1u << 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name, "Far");
    EXPECT_FALSE(world.raycast({0, 0}, {1, 0}, 2, engine::PhysicsWorld::kAllLayers, false));  // short of the box
    EXPECT_FALSE(world.raycast({0, 0}, {0, -1}, 100));                                        // nothing below
    EXPECT_FALSE(world.raycast({0, 0}, {0, 0}, 100));                                         // no direction

    EXPECT_EQ(world.overlapPoint({0, 5.5f})->gameObject()->name, "Tri");
    EXPECT_EQ(world.overlapPoint({0.9f, 5.9f}), nullptr);  // outside the triangle's slope
    EXPECT_EQ(world.overlapPoint({1, 0}, engine::PhysicsWorld::kAllLayers, false), nullptr);
    // A query sees an object moved since the last step.
    w.find("Near")->transform.position = {0, -3, 0};
    EXPECT_EQ(world.overlapPoint({0, -3})->gameObject()->name, "Near");
}

TEST(PhysicsWorld, DisabledColliderEndsItsPairSilentlyAndEntersAgainWhenBack) {
    PhysicsScene w(kMouthAndFood);
    auto* apple = w.find("Apple");
    apple->transform.position = {0, 2, 0};
    w.frames(2);
    ASSERT_EQ(count("Mouth TriggerEnter Apple/Untagged"), 1);
    g_hits.clear();
    apple->SetActive(false);
    w.frames(3);
    EXPECT_TRUE(g_hits.empty());
    apple->SetActive(true);
    w.frames(2);
    EXPECT_EQ(count("Mouth TriggerEnter Apple/Untagged"), 1);
    engine::Destroy(apple);
    w.frames(3);
    EXPECT_EQ(w.world().colliderCount(), 1);
    EXPECT_EQ(w.world().bodyCount(), 1);
}

TEST(PhysicsWorld, ShapeFollowsTheObjectsScale) {
    PhysicsScene w(kMouthAndFood);
    auto* apple = w.find("Apple");
    apple->transform.position = {0, 3.4f, 0};  // radius 0.4 stops short of the mouth's top at 2.3
    w.frames(2);
    EXPECT_EQ(count("Mouth TriggerEnter Apple/Untagged"), 0);
    apple->transform.scale = {3, 3, 1};  // radius 1.2 now reaches it
    w.frames(2);
    EXPECT_EQ(count("Mouth TriggerEnter Apple/Untagged"), 1);
}

TEST(PhysicsWorld, BadShapesAreLoggedAndStillTakePart) {
    PhysicsScene w(R"(
      { "name": "Line", "components": [ {"type": "Collider2D", "fields": {"shape": 2, "points": [[0, 0], [1, 1]]}} ] },
      { "name": "Flat", "position": [5, 0, 0], "components": [ {"type": "Collider2D", "fields": {"size": [0, 1]}} ] }
    )");
    w.frames(2);
    EXPECT_TRUE(w.loggedContains("P:Line"));
    EXPECT_TRUE(w.loggedContains("P:Flat"));
    EXPECT_EQ(w.world().overlapPoint({0, 0})->gameObject()->name, "Line");
}

// Everything a run does, as text: two runs of the same scene must give the same bits.
std::string pileUp() {
    std::string objects = R"({ "name": "Ground", "position": [0, -5, 0],
        "components": [ {"type": "Collider2D", "fields": {"size": [8, 1]}} ] })";
    for (int i = 0; i < 20; ++i)
        objects +=
            R"(, { "name": "B)" + std::to_string(i) + R"(", "position": [)" + std::to_string((i % 5) * 0.37 - 0.8) +
            ", " + std::to_string(i * 0.6) + R"(, 0], "rotation": [0, 0, )" + std::to_string(i * 13) +
            R"(], "components": [ {"type": "Rigidbody2D"}, {"type": "Collider2D", "fields": {"size": [0.5, 0.3]}} ] })";
    PhysicsScene w(objects);
    w.frames(240);
    std::string out;
    for (int i = 0; i < 20; ++i) {
        auto& t = w.find(("B" + std::to_string(i)).c_str())->transform;
        char buf[96];
        std::snprintf(buf, sizeof buf, "%a %a %a;", t.position.x, t.position.y, t.rotation.z);
        out += buf;
    }
    return out;
}

TEST(PhysicsWorld, SameSceneAndInputGiveTheSameRun) {
    std::string first = pileUp();
    EXPECT_EQ(first, pileUp());
    EXPECT_NE(first.find(';'), std::string::npos);
}

}  // namespace
