#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;
using animtest::load;
using animtest::LogCapture;

namespace {

// Constant-valued clips make blends easy to read: "x" is 0 in Idle and 10 in Wave.
const char* kFadeController = R"({
  // two looping 2 s states on one layer
  "clips": [
    {"name": "idle", "length": 2, "loop": true, "tracks": {"x": [[0, 0]]}},
    {"name": "wave", "length": 2, "loop": true, "tracks": {"x": [[0, 10]]}},
    {"name": "short", "length": 1, "loop": true, "tracks": {"x": [[0, 20]]}}
  ],
  "layers": [{"name": "Base", "defaultState": "Idle", "states": [
    {"name": "Idle", "clip": "idle"}, {"name": "Wave", "clip": "wave"}, {"name": "Short", "clip": "short"}
  ]}]
})";

}  // namespace

// A fade's weight grows linearly with time, and the source stays the current state until the fade
// completes. The target is reported as the next state in the meantime.
TEST(AnimatorFade, CrossFadeIsAFractionOfTheTargetLengthAndReportsSourceUntilDone) {
    Animator a(load(kFadeController));
    const int x = a.channelIndex("x");
    // A zero step evaluates the default state's pose without moving the clock.
    a.update(0);
    ASSERT_EQ(a.currentStateName(), "Idle");

    ASSERT_TRUE(a.crossFade("Wave", 0.25f));  // 0.25 of 2 s = 0.5 s
    // 0.125 s is a quarter of the 0.5 s fade, so x is a quarter of the way from 0 to 10.
    a.update(0.125f);
    EXPECT_NEAR(a.value(x), 2.5f, 1e-4f);
    a.update(0.125f);
    EXPECT_NEAR(a.value(x), 5.0f, 1e-4f);
    EXPECT_TRUE(a.isInTransition());
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_EQ(a.nextStateName(), "Wave");
    EXPECT_NEAR(a.transitionProgress(), 0.5f, 1e-5f);

    a.update(0.25f);
    EXPECT_NEAR(a.value(x), 10.0f, 1e-4f);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_EQ(a.currentStateName(), "Wave");
    EXPECT_EQ(a.nextStateName(), "");
    // The destination has been playing since the fade began.
    EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-5f);

    // A 0.5 fraction of the 1 s state is 0.5 s as well: the target's length counts, not the source's.
    a.crossFade("Short", 0.5f);
    // Half of the 0.5 s fade has passed, so x lies midway between Wave's 10 and Short's 20.
    a.update(0.25f);
    EXPECT_NEAR(a.value(x), 15.0f, 1e-4f);
    a.crossFadeInFixedTime("Idle", 1.0f);  // interrupts: fades from the pose as it is (15)
    // Halfway through the new 1 s fade, from the held 15 to Idle's 0, gives 7.5.
    a.update(0.5f);
    EXPECT_NEAR(a.value(x), 7.5f, 1e-4f);
    a.update(0.5f);
    EXPECT_NEAR(a.value(x), 0.0f, 1e-4f);
}

// Five requests are made but the clock runs for 4 x 0.125 = 0.5 s, exactly one full fade. If a
// repeated request started the fade over, it would still be running at the end.
TEST(AnimatorFade, RepeatedCrossFadeToTheSameTargetDoesNotRestartTheFade) {
    Animator a(load(kFadeController));
    const int x = a.channelIndex("x");
    a.crossFade("Wave", 0.25f);
    for (int i = 0; i < 4; ++i) {
        a.crossFade("Wave", 0.25f);  // as game code does every frame
        a.update(0.125f);
    }
    EXPECT_FALSE(a.isInTransition());
    EXPECT_NEAR(a.value(x), 10.0f, 1e-4f);
}

// Unlike a repeated request during a fade, a request for the state that is already playing starts
// it over. The old pose is frozen and blended out, so the value does not drop from 10 to 0 at
// once.
TEST(AnimatorFade, CrossFadeToTheCurrentStateRestartsItWithoutAJump) {
    const char* text = R"({
      "clips": [{"name": "ramp", "length": 2, "loop": true, "tracks": {"x": [[0, 0], [2, 20]]}}],
      "layers": [{"name": "Base", "states": [{"name": "Ramp", "clip": "ramp"}]}]
    })";
    Animator a(load(text));
    const int x = a.channelIndex("x");
    a.update(1.0f);
    ASSERT_NEAR(a.value(x), 10.0f, 1e-4f);
    a.crossFade("Ramp", 0.5f);  // 1 s fade from the frozen 10 into the restarted ramp
    // At the start of the fade the frozen pose has full weight, although the clip itself is back
    // at 0.
    a.update(0);
    EXPECT_NEAR(a.value(x), 10.0f, 1e-4f);
    a.update(0.5f);
    // Half of the frozen 10 plus half of the restarted ramp, which is at 5 after 0.5 s, gives 7.5.
    // A source that kept playing would be at 15 by now and give 10.
    EXPECT_NEAR(a.value(x), 0.5f * 10 + 0.5f * 5, 1e-4f);
    a.update(0.5f);
    EXPECT_FALSE(a.isInTransition());
    // The restarted clip has run for 1 s of its 2 s, the same second the fade took.
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-5f);
    EXPECT_NEAR(a.value(x), 10.0f, 1e-4f);
}

// A request that cannot be met returns false where there is a result, writes one error line, and
// leaves state, time and fade as they were.
TEST(AnimatorPlay, UnknownStateOrLayerLogsAndChangesNothing) {
    Animator a(load(kFadeController));
    a.play("Wave");
    a.update(0.5f);
    LogCapture log;
    EXPECT_FALSE(a.play("Dance", 0));
    EXPECT_FALSE(a.crossFade("Dance", 0.1f, 0));
    EXPECT_FALSE(a.play("Wave", 3));
    // The test sees this refusal through the log alone, as the fourth line.
    a.setLayerWeight(7, 1);
    ASSERT_EQ(log.errors.size(), 4u);
    EXPECT_NE(log.errors[0].find("\"Dance\""), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find("layer 0"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[2].find("layer 3"), std::string::npos) << log.errors[2];
    EXPECT_EQ(a.currentStateName(), "Wave");
    // Still the 0.5 s of the 2 s clip that passed before the failed requests.
    EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-5f);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_TRUE(a.hasState("Wave"));
    EXPECT_FALSE(a.hasState("Wave", 1));
    EXPECT_FALSE(a.hasState("Dance"));
}

// The third argument of play is a normalized time, so 0.5 means halfway through the clip. The
// state change shows at once, before the next update.
TEST(AnimatorPlay, PlayRestartsAtTheGivenTimeAndCancelsAFade) {
    Animator a(load(kFadeController));
    a.crossFade("Wave", 0.5f);
    // The fade lasts 0.5 of 2 s, so at 0.3 s it is still under way when play cuts it off.
    a.update(0.3f);
    a.play("Idle", 0, 0.5f);
    EXPECT_FALSE(a.isInTransition());
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-6f);
    a.update(0);
    EXPECT_NEAR(a.value("x"), 0.0f, 1e-6f);
}

// ---- layers ---------------------------------------------------------------------------------

namespace {
// Constant tracks make each layer's share readable: Over touches only x and Add touches only z, so
// the two weights can be checked independently. Both upper layers start at weight 0, and Empty has
// no clip and so animates nothing.
const char* kLayerController = R"({
  "clips": [
    {"name": "base", "length": 1, "loop": true, "tracks": {"x": [[0, 2]], "z": [[0, 4]]}},
    {"name": "over", "length": 1, "loop": true, "tracks": {"x": [[0, 10]]}},
    {"name": "add",  "length": 1, "loop": true, "tracks": {"z": [[0, 3]]}}
  ],
  "layers": [
    {"name": "Base", "states": [{"name": "Base", "clip": "base"}]},
    {"name": "Over", "weight": 0, "states": [{"name": "Over", "clip": "over"}, {"name": "Empty"}]},
    {"name": "Add", "weight": 0, "blending": "additive", "states": [{"name": "Add", "clip": "add"}]}
  ]
})";
}  // namespace

TEST(AnimatorLayers, OverrideAndAdditiveLayersBlendByWeight) {
    Animator a(load(kLayerController));
    const int x = a.channelIndex("x"), y = a.channelIndex("y"), z = a.channelIndex("z");
    a.setDefaultValue("y", 7);  // animated by nobody: keeps its bind value
    a.setDefaultValue(z, 1);    // additive layers add weight x (value - bind)
    struct Case {
        float overWeight, addWeight, x, z;
    } cases[] = {
        {0, 0, 2, 4},   {0.5f, 0, 6, 4}, {1, 0, 10, 4}, {0, 0.5f, 2, 4 + 0.5f * (3 - 1)}, {1, 1, 10, 4 + (3 - 1)},
        {2, -1, 10, 4},  // weights are clamped to 0..1
    };
    for (const auto& c : cases) {
        a.setLayerWeight(1, c.overWeight);
        a.setLayerWeight(2, c.addWeight);
        a.update(0.01f);
        EXPECT_NEAR(a.value(x), c.x, 1e-4f) << "over " << c.overWeight << " add " << c.addWeight;
        EXPECT_NEAR(a.value(z), c.z, 1e-4f) << "over " << c.overWeight << " add " << c.addWeight;
        EXPECT_FLOAT_EQ(a.value(y), 7);
    }
    EXPECT_FLOAT_EQ(a.layerWeight(1), 1);
    EXPECT_FLOAT_EQ(a.layerWeight(2), 0);
}

// The layer's weight stays at 1 throughout. What shrinks is its hold on x, since the state it
// fades to has no track for that channel, and the base layer's value shows through.
TEST(AnimatorLayers, FadingAnOverrideLayerToAnEmptyStateHandsChannelsBackSmoothly) {
    Animator a(load(kLayerController));
    const int x = a.channelIndex("x");
    a.setLayerWeight(1, 1);
    // Brings the overlay fully into the pose first, so the fade has the value 10 to start from.
    a.update(0);
    ASSERT_NEAR(a.value(x), 10, 1e-4f);
    a.crossFadeInFixedTime("Empty", 1.0f, 1);
    a.update(0.5f);
    EXPECT_NEAR(a.value(x), 6, 1e-4f);  // halfway between the overlay (10) and the base (2)
    a.update(0.5f);
    EXPECT_NEAR(a.value(x), 2, 1e-4f);
    EXPECT_EQ(a.currentStateName(1), "Empty");
}

// ---- events ---------------------------------------------------------------------------------

namespace {
// Event times sit at the awkward places: at 0 and in the middle of a loop, and exactly at the end
// of a one-shot clip. States A and B each fire at 0.1 so that a fade between them can show both,
// and layer Quiet plays a clip with events at weight 0.
const char* kEventController = R"({
  "clips": [
    {"name": "tick", "length": 1, "loop": true, "events": [
      {"time": 0, "call": "Start"}, {"time": 0.5, "call": "Half", "int": 5}]},
    {"name": "once", "length": 1, "events": [
      {"time": 0.2, "call": "First", "string": "a b"}, {"time": 0.4, "call": "Second", "float": 0.5},
      {"time": 1, "call": "End"}]},
    {"name": "a", "length": 1, "loop": true, "events": [{"time": 0.1, "call": "A"}]},
    {"name": "b", "length": 1, "loop": true, "events": [{"time": 0.1, "call": "B"}]}
  ],
  "layers": [
    {"name": "Base", "defaultState": "A", "states": [
      {"name": "Tick", "clip": "tick"}, {"name": "Once", "clip": "once"},
      {"name": "A", "clip": "a"}, {"name": "B", "clip": "b"}, {"name": "Other"}]},
    {"name": "Quiet", "weight": 0, "states": [{"name": "Tick", "clip": "tick"}]}
  ]
})";

// Keeps the names of fired events in order. The callback holds this object's address, so a
// Recorder must stay alive and in place for as long as the animator it is attached to is updated.
struct Recorder {
    std::vector<std::string> calls;
    void attach(Animator& a) {
        a.setEventCallback([this](const AnimationEvent& e) { calls.push_back(e.function); });
    }
    // Hands over the list and leaves an empty one, so each check sees just the calls made since
    // the previous check.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};
using Calls = std::vector<std::string>;
}  // namespace

TEST(AnimatorEvents, FireOncePerPassIncludingLoopWrapsAndLongFrames) {
    Animator a(load(kEventController));
    Recorder r;
    r.attach(a);
    a.play("Tick");
    a.update(0);
    EXPECT_EQ(r.take(), Calls({"Start"}));  // the start event fires on entry
    a.update(0);
    a.update(0);
    EXPECT_EQ(r.take(), Calls{});  // zero steps fire nothing again
    a.update(0.25f);
    EXPECT_EQ(r.take(), Calls{});
    a.update(0.25f);
    EXPECT_EQ(r.take(), Calls({"Half"}));  // landing exactly on it
    a.update(0);
    EXPECT_EQ(r.take(), Calls{});
    a.update(0.5f);
    EXPECT_EQ(r.take(), Calls({"Start"}));  // the wrap to the next loop
    a.update(2.0f);                         // a long frame over two more loops, in time order
    EXPECT_EQ(r.take(), Calls({"Half", "Start", "Half", "Start"}));
    a.update(10000.0f);  // a stall: bounded, not thousands of calls
    EXPECT_LE(r.take().size(), 128u);
}

TEST(AnimatorEvents, OneShotClipFiresEachEventOnceAndCarriesArguments) {
    Animator a(load(kEventController));
    std::vector<AnimationEvent> seen;
    // Stores copies of the events, so their arguments can be examined after the updates are over.
    a.setEventCallback([&](const AnimationEvent& e) { seen.push_back(e); });
    a.play("Once");
    a.update(0.5f);  // spans two events
    // The clock would be at 1.1, past the end at 1, so End fires although the clip holds there.
    a.update(0.6f);  // reaches the end
    a.update(5.0f);  // held at the end: nothing more
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].function, "First");
    EXPECT_EQ(seen[0].argument, EventArgument::String);
    EXPECT_EQ(seen[0].stringValue, "a b");
    // An event also carries the name of the clip it came from.
    EXPECT_EQ(seen[0].clip, "once");
    EXPECT_EQ(seen[1].function, "Second");
    EXPECT_EQ(seen[1].argument, EventArgument::Float);
    EXPECT_FLOAT_EQ(seen[1].floatValue, 0.5f);
    EXPECT_EQ(seen[2].function, "End");
    EXPECT_EQ(seen[2].argument, EventArgument::None);
}

// The fade runs for 0.5 s with both clocks moving. Each state passes its event at 0.1 in the first
// step, and the source's event is delivered before the destination's.
TEST(AnimatorEvents, BothStatesFireDuringAFadeAndTheSourceStopsAfterIt) {
    Animator a(load(kEventController));
    Recorder r;
    r.attach(a);
    a.update(0);
    a.crossFadeInFixedTime("B", 0.5f);
    a.update(0.2f);
    EXPECT_EQ(r.take(), Calls({"A", "B"}));
    a.update(0.4f);  // the fade ends
    EXPECT_EQ(r.take(), Calls{});
    // B goes from 0.6 to 1.2. A would have passed 1.1 too had it still been playing, so the single
    // call shows that it stopped.
    a.update(0.6f);  // B passes 0.1 again at 1.1; A is gone
    EXPECT_EQ(r.take(), Calls({"B"}));
}

// Layer 1 is the one playing Tick here, so any Start event must come from the layer with weight 0.
// The callback also changes the animator while that animator is in the middle of an update.
TEST(AnimatorEvents, ZeroWeightLayersStaySilentAndEventsMayDriveTheAnimator) {
    Animator a(load(kEventController));
    int startsOnQuiet = 0;
    int nested = 0;
    a.setEventCallback([&](const AnimationEvent& e) {
        if (e.function == "Start") ++startsOnQuiet;
        if (e.function == "A") {
            // The change of state is accepted from within the callback and holds after the outer
            // update returns.
            a.play("Other");  // an event that changes the state it came from
            a.update(1.0f);   // refused: no recursion
            ++nested;
        }
    });
    LogCapture log;
    a.play("Tick", 1);
    a.update(0.2f);
    EXPECT_EQ(startsOnQuiet, 0);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(a.currentStateName(), "Other");
    // The one error line comes from the nested update; the play call inside the callback logs
    // nothing.
    EXPECT_EQ(log.errors.size(), 1u);
    a.update(1.0f);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(startsOnQuiet, 0);
}

// ---- transitions ----------------------------------------------------------------------------

namespace {
// The defaults are picked so that Idle stays put by itself: Walk is false, Speed 0.25 is not above
// 0.5 and Mood 2 is not 3. Transitions without "duration" or "seconds" switch at once, while Idle
// to Walk and Jump to Idle fade.
const char* kTransitionController = R"({
  "parameters": [
    {"name": "Walk", "type": "bool"}, {"name": "Jump", "type": "trigger"},
    {"name": "Speed", "type": "float", "default": 0.25}, {"name": "Mood", "type": "int", "default": 2}
  ],
  "clips": [
    {"name": "intro", "length": 1},
    {"name": "loop", "length": 1, "loop": true},
    {"name": "jump", "length": 0.5}
  ],
  "layers": [{"name": "Base", "defaultState": "Intro",
    "anyState": [{"to": "Jump", "conditions": [{"parameter": "Jump", "mode": "if"}]}],
    "states": [
      {"name": "Intro", "clip": "intro", "transitions": [{"to": "Idle", "exitTime": 1}]},
      {"name": "Idle", "clip": "loop", "transitions": [
        {"to": "Walk", "duration": 0.5, "conditions": [{"parameter": "Walk", "mode": "if"}]},
        {"to": "Fast", "conditions": [{"parameter": "Speed", "mode": "greater", "value": 0.5}]},
        {"to": "Happy", "conditions": [{"parameter": "Mood", "mode": "equals", "value": 3}]}
      ]},
      {"name": "Walk", "clip": "loop", "transitions": [
        {"to": "Idle", "exitTime": 0.5, "conditions": [{"parameter": "Walk", "mode": "ifNot"}]}]},
      {"name": "Jump", "clip": "jump", "transitions": [{"to": "Idle", "exitTime": 1, "seconds": 0.1}]},
      {"name": "Fast", "clip": "loop", "transitions": [
        {"to": "Idle", "conditions": [{"parameter": "Speed", "mode": "less", "value": 0.5}]}]},
      {"name": "Happy", "clip": "loop", "transitions": [
        {"to": "Idle", "conditions": [{"parameter": "Mood", "mode": "notEqual", "value": 3}]}]}
    ]}]
})";
}  // namespace

// Exit time counts in clip lengths, so 1 means the end of the 1 s intro. At 0.9 it is not reached,
// and the next step to 1.1 passes it.
TEST(AnimatorTransitions, ExitTimeLeavesAOneShotAtItsEnd) {
    Animator a(load(kTransitionController));
    a.update(0.9f);
    EXPECT_EQ(a.currentStateName(), "Intro");
    a.update(0.2f);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_FALSE(a.isInTransition());  // no duration: a direct switch
}

// On a looping state an exit time of 0.5 comes round at 0.5, 1.5, 2.5 and so on. The conditions
// must hold in the update that crosses such a point; becoming true later in the same pass is not
// enough.
TEST(AnimatorTransitions, LoopingExitTimeIsCheckedOncePerPass) {
    Animator a(load(kTransitionController));
    a.play("Walk");
    a.setBool("Walk", true);
    a.update(0.6f);  // passes 0.5 while Walk still holds: stays
    EXPECT_EQ(a.currentStateName(), "Walk");
    a.setBool("Walk", false);
    a.update(0.3f);  // at 0.9: the exit point of this pass is behind it
    EXPECT_EQ(a.currentStateName(), "Walk");
    a.update(0.5f);  // at 1.4: not yet
    EXPECT_EQ(a.currentStateName(), "Walk");
    a.update(0.2f);  // passes 1.5
    EXPECT_EQ(a.currentStateName(), "Idle");
}

TEST(AnimatorTransitions, ParameterConditionsTakeTheirTransition) {
    struct Case {
        const char* what;
        // The lambdas capture nothing, which lets them convert to plain function pointers.
        void (*set)(Animator&);
        const char* expected;
    } cases[] = {
        {"nothing set", [](Animator&) {}, "Idle"},
        {"bool", [](Animator& a) { a.setBool("Walk", true); }, "Walk"},
        {"float above", [](Animator& a) { a.setFloat("Speed", 0.75f); }, "Fast"},
        {"float at threshold", [](Animator& a) { a.setFloat("Speed", 0.5f); }, "Idle"},
        {"int equals", [](Animator& a) { a.setInteger("Mood", 3); }, "Happy"},
        {"int differs", [](Animator& a) { a.setInteger("Mood", 4); }, "Idle"},
        {"trigger from any state", [](Animator& a) { a.setTrigger("Jump"); }, "Jump"},
    };
    // The controller is shared, but each row gets a new Animator, so a parameter set in one row
    // cannot affect another.
    auto controller = load(kTransitionController);
    for (const auto& c : cases) {
        Animator a(controller);
        // Skips the intro, whose exit time would otherwise have to pass before Idle's transitions
        // apply.
        a.play("Idle");
        c.set(a);
        a.update(0.01f);
        // Walk is entered by a fade and so is still the next state after 0.01 s, while the other
        // targets are current already. "greater" is strict: a Speed of exactly 0.5 stays in Idle.
        const std::string state(a.isInTransition() ? a.nextStateName() : a.currentStateName());
        EXPECT_EQ(state, c.expected) << c.what;
    }
}

// A trigger stays pending until a transition uses it or it is reset, and is then gone. A bool
// keeps its value after the transition it caused.
TEST(AnimatorTransitions, TriggerIsConsumedOnceAndBoolsTakeTheirFade) {
    Animator a(load(kTransitionController));
    a.play("Idle");
    a.setTrigger("Jump");
    a.update(0.01f);
    EXPECT_EQ(a.currentStateName(), "Jump");
    a.update(0.6f);  // Jump ends, fades back to Idle over 0.1 s
    EXPECT_TRUE(a.isInTransition());
    a.update(0.2f);
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.update(1.0f);
    EXPECT_EQ(a.currentStateName(), "Idle");  // the trigger was used up: no second jump

    a.setTrigger("Jump");
    // The trigger is withdrawn before any update has looked at it, so the any-state transition
    // finds nothing to act on.
    a.resetTrigger("Jump");
    a.update(0.1f);
    EXPECT_EQ(a.currentStateName(), "Idle");

    a.setBool("Walk", true);
    a.update(0.01f);
    EXPECT_TRUE(a.isInTransition());  // 0.5 of Idle's 1 s
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.update(0.5f);
    EXPECT_EQ(a.currentStateName(), "Walk");
    EXPECT_TRUE(a.getBool("Walk"));  // bools are not consumed
}

// One error line is expected per bad call: an unknown name, a float setter on a bool, a trigger
// setter on a bool, and a NaN value. The stored values must remain at their defaults, so Speed
// still reads 0.25.
TEST(AnimatorParameters, WrongNamesAndTypesAreLoggedAndIgnored) {
    Animator a(load(kTransitionController));
    LogCapture log;
    a.setBool("Nope", true);
    a.setFloat("Walk", 1);
    a.setTrigger("Walk");
    a.setFloat("Speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.errors.size(), 4u);
    EXPECT_FALSE(a.getBool("Walk"));
    EXPECT_FLOAT_EQ(a.getFloat("Speed"), 0.25f);
    EXPECT_EQ(a.getInteger("Mood"), 2);
    EXPECT_TRUE(a.hasParameter("Jump"));
    EXPECT_FALSE(a.hasParameter("Nope"));
}

// ---- controller swap and rebind -------------------------------------------------------------

namespace {
// The values 1 and 2 here against 3 and 4 in kBig tell which controller produced a pose. BabyOnly
// exists only in this one, which forces the fallback to the default state.
const char* kSmall = R"({"name": "Small",
  "parameters": [{"name": "Happy", "type": "bool"}, {"name": "Level", "type": "int"}],
  "clips": [{"name": "idle", "length": 2, "loop": true, "tracks": {"x": [[0, 1]]}},
            {"name": "wave", "length": 2, "loop": true, "tracks": {"x": [[0, 2]]}}],
  "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "idle"}, {"name": "Wave", "clip": "wave"},
                                         {"name": "BabyOnly", "clip": "idle"}]},
             {"name": "Face", "weight": 0, "states": [{"name": "Blink"}]}]})";
// Differs from kSmall where a swap could go wrong: clips are 4 s instead of 2 s, Level is a float
// instead of an int, and the extra channel "y" is listed before "x", so channels numbered afresh
// could give x another index.
const char* kBig = R"({"name": "Big",
  "parameters": [{"name": "Happy", "type": "bool"}, {"name": "Level", "type": "float"}],
  "clips": [{"name": "idle", "length": 4, "loop": true, "tracks": {"y": [[0, 5]], "x": [[0, 3]]}},
            {"name": "wave", "length": 4, "loop": true, "tracks": {"x": [[0, 4]]}}],
  "layers": [{"name": "Base", "states": [{"name": "Idle", "clip": "idle"}, {"name": "Wave", "clip": "wave"}]},
             {"name": "Face", "weight": 0, "states": [{"name": "Blink"}]}]})";
}  // namespace

TEST(AnimatorController, SwapKeepsStateAndTimeWhereTheyExistElseDefault) {
    auto small = load(kSmall), big = load(kBig);
    Animator a(small);
    const int x = a.channelIndex("x");
    a.play("Wave", 0, 0.3f);
    a.setLayerWeight(1, 0.7f);
    a.setBool("Happy", true);
    a.setInteger("Level", 3);
    a.update(0);
    ASSERT_FLOAT_EQ(a.value(x), 2);

    a.setController(big);
    EXPECT_EQ(a.currentStateName(), "Wave");
    EXPECT_NEAR(a.normalizedTime(), 0.3f, 1e-5f);
    EXPECT_FLOAT_EQ(a.layerWeight(1), 0.7f);
    EXPECT_TRUE(a.getBool("Happy"));          // same name and type: kept
    EXPECT_FLOAT_EQ(a.getFloat("Level"), 0);  // changed type: default
    EXPECT_EQ(a.channelIndex("x"), x);        // indices survive the swap
    a.update(0);
    EXPECT_FLOAT_EQ(a.value(x), 4);

    a.setController(small);
    a.play("BabyOnly");
    a.setController(big);
    EXPECT_EQ(a.currentStateName(), "Idle");  // no such state in the grown-up set
    a.update(0);
    EXPECT_FLOAT_EQ(a.value(x), 3);
    EXPECT_FLOAT_EQ(a.value("y"), 5);

    // Swapping in the set already held changes nothing (the game does it on every play).
    a.update(1.0f);
    a.setController(big);
    EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-5f);
}

// A fade does not survive a swap. Its destination becomes the current state at the time it had
// reached, and the source is dropped.
TEST(AnimatorController, SwapDuringAFadeKeepsTheDestination) {
    Animator a(load(kSmall));
    a.crossFadeInFixedTime("Wave", 1.0f);
    a.update(0.5f);
    a.setController(load(kBig));
    EXPECT_FALSE(a.isInTransition());
    EXPECT_EQ(a.currentStateName(), "Wave");
    EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-5f);  // 0.5 s of the 2 s wave
}

// Rebind restores the starting values of state, time, layer weights and parameters. The bind value
// set through setDefaultValue is kept, since it describes the pose to return to.
TEST(AnimatorController, RebindRestoresDefaultsAndTheBindPose) {
    Animator a(load(kSmall));
    const int x = a.channelIndex("x");
    a.setDefaultValue(x, -1);
    a.play("Wave", 0, 0.5f);
    a.setLayerWeight(1, 1);
    a.setBool("Happy", true);
    a.update(0.1f);
    ASSERT_FLOAT_EQ(a.value(x), 2);
    a.rebind();
    // The bind value shows right after rebind, before any clip is evaluated. The zero step at the
    // end then replaces it with the 1 of Idle's clip.
    EXPECT_FLOAT_EQ(a.value(x), -1);
    EXPECT_EQ(a.currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(a.normalizedTime(), 0);
    EXPECT_FLOAT_EQ(a.layerWeight(1), 0);
    EXPECT_FALSE(a.getBool("Happy"));
    a.update(0);
    EXPECT_FLOAT_EQ(a.value(x), 1);
}

TEST(AnimatorController, SpeedEnabledAndNoControllerAreSafe) {
    // Without a controller, calls return neutral results: false, an empty name, zero layers.
    // Something must be logged, but the test does not fix how much.
    Animator empty;
    LogCapture log;
    empty.update(1);
    EXPECT_FALSE(empty.play("Idle"));
    EXPECT_EQ(empty.currentStateName(), "");
    EXPECT_EQ(empty.layerCount(), 0);
    EXPECT_FALSE(log.errors.empty());

    Animator a(load(kSmall));
    a.setSpeed(2);
    // 0.5 s at speed 2 moves the clip by 1 s, half of its 2 s length.
    a.update(0.5f);
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-5f);
    a.setEnabled(false);
    a.update(0.5f);
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-5f);
    // Enabled again, so that the time standing still below is due to the speed and the odd steps,
    // not to the disabled flag.
    a.setEnabled(true);
    a.setSpeed(-3);  // treated as stopped
    // Infinity times a speed of 0 is NaN in float arithmetic, so such a step must not reach the
    // clock. The negative step must not turn it back either.
    a.update(std::numeric_limits<float>::infinity());
    a.update(-1);
    EXPECT_NEAR(a.normalizedTime(), 0.5f, 1e-5f);
}

// An any-state transition also applies while its own destination is playing. By default it is then
// skipped; canTransitionToSelf lets it fire and restart the state.
TEST(AnimatorTransitions, AnyStateDoesNotRestartItsOwnDestinationUnlessAllowed) {
    const char* text = R"({
      "parameters": [{"name": "Hurt", "type": "bool"}, {"name": "Again", "type": "bool"}],
      "clips": [{"name": "loop", "length": 1, "loop": true}],
      "layers": [{"name": "Base", "defaultState": "Idle",
        "anyState": [
          {"to": "Hurt", "conditions": [{"parameter": "Hurt", "mode": "if"}]},
          {"to": "Spin", "canTransitionToSelf": true, "conditions": [{"parameter": "Again", "mode": "if"}]}],
        "states": [{"name": "Idle", "clip": "loop"}, {"name": "Hurt", "clip": "loop"}, {"name": "Spin", "clip": "loop"}]}]
    })";
    Animator a(load(text));
    a.setBool("Hurt", true);
    a.update(0.1f);
    ASSERT_EQ(a.currentStateName(), "Hurt");
    a.update(0.3f);
    a.update(0.3f);
    // 0.3 + 0.3 of the 1 s clip. The 0.1 s step that made the switch does not count toward the new
    // state's time.
    EXPECT_NEAR(a.normalizedTime(), 0.6f, 1e-5f);  // the held bool does not restart it every frame

    // Cleared because a held Hurt would satisfy its any-state transition from Spin as well and
    // lead out of it again.
    a.setBool("Hurt", false);
    a.setBool("Again", true);
    a.update(0.1f);
    ASSERT_EQ(a.currentStateName(), "Spin");
    a.update(0.3f);
    EXPECT_NEAR(a.normalizedTime(), 0.0f, 1e-5f);  // allowed to restart itself, so it does
}
