// Timed sequences: waits in game and real time, cancelling, and stopping with the owner.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"

namespace {

// Checks when sequences resume and what ends them, using two small components whose sequences
// leave a trace: Stepper appends to a list of steps, Holder sets a flag and shares a counted
// pointer. A scene file creates the component by its registered name, the test starts a sequence
// on it, and frames move it from one wait to the next. The scheduler's running count shows whether
// a stopped sequence is really gone.
class Stepper : public engine::Component {
public:
    std::vector<std::string> steps;
    engine::Sequence GameThenReal() {
        steps.push_back("begin");
        co_await engine::WaitForSeconds(1);
        steps.push_back("after 1 s game");
        co_await engine::WaitForSecondsRealtime(1);
        steps.push_back("after 1 s real");
    }
    engine::Sequence StopsItself() {
        steps.push_back("one");
        co_await engine::NextFrame{};
        // Called from inside the running sequence, so the stop has to cover its own caller: the
        // wait below is never resumed.
        StopAllSequences();
        co_await engine::NextFrame{};
        steps.push_back("never");
    }
    static void Register(engine::ClassBuilder<Stepper>&) {}
};
ZUZU_REGISTER_COMPONENT(Stepper)

struct SequenceTest : ::testing::Test {
    SceneWorld w;
    Stepper* s = nullptr;
    void SetUp() override {
        w.writeScene("S", R"({ "objects": [ { "name": "O", "components": [ { "type": "Stepper" } ] } ] })");
        w.engine->scenes().loadNow("S", engine::LoadMode::Single);
        // The cast is unchecked, so the name asked for here must be the one Stepper is registered
        // under.
        s = static_cast<Stepper*>(w.engine->FirstInstance("Stepper"));
    }
};

TEST_F(SequenceTest, GameTimeWaitsStopWithTheTimeScaleRealTimeDoesNot) {
    s->StartSequence(s->GameThenReal());
    EXPECT_EQ(s->steps, (std::vector<std::string>{"begin"})) << "runs up to its first wait at once";
    w.engine->time().timeScale = 0;
    // Two seconds of frames, twice the wait, yet no step is added because game time stands still.
    w.frames(120);
    EXPECT_EQ(s->steps.size(), 1u);
    w.engine->time().timeScale = 1;
    // 61 frames of 1/60 s come to just over 1 s; the spare frame keeps rounding from leaving the
    // wait a hair short.
    w.frames(61);
    EXPECT_EQ(s->steps.back(), "after 1 s game");
    w.engine->time().timeScale = 0;  // real time runs on
    w.frames(61);
    EXPECT_EQ(s->steps.back(), "after 1 s real");
}

TEST_F(SequenceTest, CancelStopAllAndDeactivation) {
    auto h = s->StartSequence(s->GameThenReal());
    s->StopSequence(h);
    // 200 frames are about 3.3 s, more than both 1 s waits together, so a sequence that was still
    // alive would have added its steps.
    w.frames(200);
    EXPECT_EQ(s->steps.size(), 1u);

    s->steps.clear();
    s->StartSequence(s->StopsItself());
    w.frames(5);
    EXPECT_EQ(s->steps, (std::vector<std::string>{"one"}));

    s->steps.clear();
    s->StartSequence(s->GameThenReal());
    s->gameObject()->SetActive(false);
    w.frames(200);
    EXPECT_EQ(s->steps.size(), 1u) << "a deactivated object's sequences stop";
    // Zero also covers the two sequences stopped earlier in this test.
    EXPECT_EQ(w.engine->scheduler().runningCount(), 0);
}

TEST_F(SequenceTest, DestroyedOwnerEndsItsSequences) {
    s->StartSequence(s->GameThenReal());
    // From here s may point to a destroyed component, so the check asks the scheduler and leaves s
    // alone.
    engine::Destroy(s->gameObject());
    w.frames(200);
    EXPECT_EQ(w.engine->scheduler().runningCount(), 0);
}

}  // namespace

namespace {

class Holder : public engine::Component {
public:
    std::shared_ptr<int> shared = std::make_shared<int>(1);
    bool done = false;
    engine::Sequence WaitsOnAFlag() {
        auto keep = shared;  // an owning handle lives in a named local, not in the co_await
        int* value = keep.get();
        // The condition captures a plain pointer and adds no owner. It stays valid because keep
        // lives in the suspended sequence until the body ends.
        co_await engine::WaitUntil([value] { return *value == 2; });
        done = true;
    }
    static void Register(engine::ClassBuilder<Holder>&) {}
};
ZUZU_REGISTER_COMPONENT(Holder)

TEST(Sequence, WaitingOnAConditionKeepsOwnershipStraight) {
    SceneWorld w;
    w.writeScene("S", R"({ "objects": [ { "name": "O", "components": [ { "type": "Holder" } ] } ] })");
    w.engine->scenes().loadNow("S", engine::LoadMode::Single);
    auto* h = static_cast<Holder*>(w.engine->FirstInstance("Holder"));
    h->StartSequence(h->WaitsOnAFlag());
    // Two owners: the component's member and the sequence's keep, taken before the first wait.
    EXPECT_EQ(h->shared.use_count(), 2);
    w.frames(3);
    EXPECT_FALSE(h->done);
    *h->shared = 2;
    w.frames(1);
    EXPECT_TRUE(h->done);
    // A leaked sequence would leave the count at 2, and a copy released twice would take it below
    // 1.
    EXPECT_EQ(h->shared.use_count(), 1) << "the sequence let go of its copy exactly once";
}

}  // namespace
