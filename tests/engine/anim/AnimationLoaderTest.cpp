#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/anim/AnimationLoader.h"
#include "tests/engine/anim/AnimTestSupport.h"

using namespace engine;

namespace {

// A controller exercising every feature of the format; the error cases below each break one thing.
const char* kValid = R"({
  // comments are allowed
  "name": "Pet",
  "parameters": [
    {"name": "Walk", "type": "bool", "default": true},
    {"name": "Go", "type": "trigger"},
    {"name": "Blink", "type": "float", "default": 0.5},
    {"name": "Level", "type": "int", "default": 2}
  ],
  "clips": [
    {"name": "idle", "length": 2, "loop": true,
     "tracks": {"Head.rotation": [[0, 0], [1, 10, "smooth"], {"t": 2, "v": 0, "ease": "step"}],
                "Body/Arm.x": [[0, 1]]},
     "events": [{"time": 0, "call": "CheckIddleState"}, {"time": 1.5, "call": "PlaySound", "int": 3}]}
  ],
  "clipFiles": ["more.clips.json"],
  "layers": [
    {"name": "Base", "defaultState": "Idle",
     "anyState": [{"to": "Wave", "seconds": 0.2, "conditions": [{"parameter": "Go", "mode": "if"}]}],
     "states": [
       {"name": "Idle", "clip": "idle", "speed": 1.5,
        "transitions": [{"to": "Wave", "exitTime": 0.9, "duration": 0.25, "offset": 0.1,
                         "conditions": [{"parameter": "Blink", "mode": "greater", "value": 0.2},
                                        {"parameter": "Level", "mode": "equals", "value": 2}]}]},
       {"name": "Wave", "clip": "wave", "loop": false},
       {"name": "JustState"}
     ]},
    {"name": "Face", "weight": 0, "blending": "additive", "states": [{"name": "Blink", "clip": "wave"}]}
  ]
})";

const char* kClipFile =
    R"({"clips": [{"name": "wave", "length": 1, "loop": true, "tracks": {"Head.rotation": [[0, 5]]}}]})";

ControllerLoadResult parseWith(const std::string& text,
                               std::map<std::string, std::string> files = {{"more.clips.json", kClipFile}}) {
    return parseController(text, "pet.controller.json", [files](const std::string& name) -> std::optional<std::string> {
        auto it = files.find(name);
        if (it == files.end()) return std::nullopt;
        return it->second;
    });
}

// Swaps the first match only, so a fragment must be long enough to hit the intended place: "wave"
// alone would not do, while "clip": "wave", "loop" picks the Wave state.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // A fragment that no longer occurs in kValid fails here by name instead of quietly testing the
    // undamaged text. The check is non-fatal because gtest's ASSERT macros need a function
    // returning void.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST(AnimationLoader, ReadsEveryPartOfTheFormat) {
    auto result = parseWith(kValid);
    for (const auto& e : result.errors) ADD_FAILURE() << e;
    // Fatal, since the next line dereferences the controller.
    ASSERT_TRUE(result.ok());
    const auto& c = *result.controller;
    EXPECT_EQ(c.name, "Pet");
    ASSERT_EQ(c.parameters.size(), 4u);
    // Defaults are compared as numbers whatever the parameter's type, so the bool true of "Walk"
    // reads as 1.
    EXPECT_EQ(c.parameters[0].defaultValue, 1);
    EXPECT_EQ(c.parameters[3].type, ParameterType::Int);
    // One clip comes from the inline list and one from the clip file. Clips are then looked up by
    // name, so their order does not matter here.
    ASSERT_EQ(c.clips.size(), 2u);
    const auto& idle = c.clips[c.findClip("idle")];
    ASSERT_EQ(idle.tracks.size(), 2u);
    // The track is searched by channel name because the order of tracks is not part of what is
    // tested.
    const AnimationTrack* head = nullptr;
    for (const auto& track : idle.tracks)
        if (track.channel == "Head.rotation") head = &track;
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(head->keys.size(), 3u);
    // The ease may be written in two ways: as the third element of an array key, as here, or as
    // "ease" in an object key, as for keys[2] below.
    EXPECT_EQ(head->keys[1].interpolation, Interpolation::Smooth);
    EXPECT_EQ(head->keys[2].interpolation, Interpolation::Step);
    EXPECT_FLOAT_EQ(head->keys[2].time, 2);
    ASSERT_EQ(idle.events.size(), 2u);
    // The key that carries the value decides the argument's type: "int": 3 gives Int.
    EXPECT_EQ(idle.events[1].argument, EventArgument::Int);
    EXPECT_EQ(idle.events[1].intValue, 3);
    // Channels are resolved across clips: both clips animate the same head channel.
    EXPECT_EQ(c.channels.size(), 2u);
    EXPECT_EQ(c.clips[c.findClip("wave")].tracks[0].channelIndex, c.findChannel("Head.rotation"));

    ASSERT_EQ(c.layers.size(), 2u);
    const auto& base = c.layers[0];
    EXPECT_EQ(base.defaultState, base.findState("Idle"));
    const auto& t = base.states[0].transitions.at(0);
    EXPECT_EQ(t.destination, base.findState("Wave"));
    EXPECT_TRUE(t.hasExitTime);
    EXPECT_FLOAT_EQ(t.exitTime, 0.9f);
    // "duration" is a fraction of a length and leaves fixedDuration false, while "seconds" on the
    // any-state transition below sets it.
    EXPECT_FALSE(t.fixedDuration);
    EXPECT_FLOAT_EQ(t.offset, 0.1f);
    EXPECT_EQ(t.conditions.size(), 2u);
    EXPECT_TRUE(base.anyStateTransitions.at(0).fixedDuration);
    EXPECT_FLOAT_EQ(base.states[0].speed, 1.5f);
    EXPECT_TRUE(base.states[0].loop);    // from the clip
    EXPECT_FALSE(base.states[1].loop);   // overridden by the state
    EXPECT_EQ(base.states[2].clip, -1);  // an empty state
    // A state without a clip still has a length of 1, so times measured against it stay defined.
    EXPECT_FLOAT_EQ(c.stateLength(0, 2), 1);
    EXPECT_EQ(c.layers[1].blending, LayerBlending::Additive);
    EXPECT_FLOAT_EQ(c.layers[1].defaultWeight, 0);
}

TEST(AnimationLoader, ErrorsNameTheFileAndTheJsonPath) {
    struct Case {
        std::string from, to, expected;
    } cases[] = {
        {R"("clip": "wave", "loop")", R"("clip": "wav", "loop")",
         R"(pet.controller.json: /layers/0/states/1/clip: unknown clip "wav")"},
        {R"({"to": "Wave", "exitTime")", R"({"to": "Wav", "exitTime")",
         R"(pet.controller.json: /layers/0/states/0/transitions/0/to: unknown state "Wav" in layer "Base")"},
        {R"({"parameter": "Blink", "mode")", R"({"parameter": "Blnk", "mode")",
         R"(pet.controller.json: /layers/0/states/0/transitions/0/conditions/0/parameter: unknown parameter "Blnk")"},
        {R"({"parameter": "Go", "mode": "if"})", R"({"parameter": "Go", "mode": "greater", "value": 1})",
         R"(/layers/0/anyState/0/conditions/0/mode: mode "greater" does not apply to the trigger parameter "Go")"},
        {R"("mode": "equals", "value": 2)", R"("mode": "equals", "value": 2.5)",
         R"(/layers/0/states/0/transitions/0/conditions/1/value: expected an integer)"},
        {R"("defaultState": "Idle")", R"("defaultState": "Sleep")",
         R"(/layers/0/defaultState: unknown state "Sleep" in layer "Base")"},
        {R"("length": 2, "loop": true,)", R"("length": "2", "loop": true,)",
         R"(/clips/0/length: expected a number, found string)"},
        {R"("length": 2, "loop": true,)", R"("length": 0, "loop": true,)",
         R"(/clips/0/length: a clip's length must be above 0 seconds)"},
        {R"({"time": 1.5, "call")", R"({"time": 2.5, "call")", R"(/clips/0/events/1/time: event time)"},
        {R"({"time": 0, "call": "CheckIddleState"})", R"({"time": 0, "call": ""})",
         R"(/clips/0/events/0/call: must not be empty)"},
        {R"([1, 10, "smooth"])", R"([1, 10, "bouncy"])",
         R"(/clips/0/tracks/Head.rotation/1/2: unknown interpolation "bouncy")"},
        {R"("Body/Arm.x": [[0, 1]])", R"("Body/Arm.x": [])",
         R"(/clips/0/tracks/Body~1Arm.x: expected a non-empty array of keys)"},
        {R"("speed": 1.5,)", R"("speed": 1.5, "sped": 2,)", R"(/layers/0/states/0/sped: unknown key "sped")"},
        {R"({"to": "Wave", "seconds": 0.2, "conditions": [{"parameter": "Go", "mode": "if"}]})", R"({"to": "Wave"})",
         R"(/layers/0/anyState/0: a transition needs an exit time or at least one condition)"},
        {R"("duration": 0.25,)", R"("duration": 0.25, "seconds": 1,)",
         R"(/layers/0/states/0/transitions/0: give either)"},
        {R"({"name": "JustState"})", R"({"name": "Idle"})",
         R"(/layers/0/states/2/name: duplicate state "Idle" in layer "Base")"},
        {R"({"name": "Go", "type": "trigger"})", R"({"name": "Go", "type": "switch"})",
         R"(/parameters/1/type: unknown parameter type "switch")"},
        {R"("clipFiles": ["more.clips.json"])", R"("clipFiles": ["gone.clips.json"])",
         R"(pet.controller.json: /clipFiles/0: cannot read clip file "gone.clips.json")"},
        {R"("weight": 0,)", R"("weight": 2,)", R"(/layers/1/weight: must lie in 0..1)"},
        {R"("name": "Pet",)", R"("name": "Pet",,)", R"(pet.controller.json: /: not valid JSON)"},
    };
    for (const auto& c : cases) {
        auto result = parseWith(replaced(kValid, c.from, c.to));
        EXPECT_FALSE(result.ok()) << c.expected;
        bool found = false;
        for (const auto& e : result.errors) found = found || e.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << "expected: " << c.expected
                           << "\n got: " << (result.errors.empty() ? std::string("(no error)") : result.errors.front());
    }
}

TEST(AnimationLoader, ErrorsInsideAClipFileNameThatFile) {
    auto result = parseWith(kValid, {{"more.clips.json", R"({"clips": [{"name": "wave", "length": -1}]})"}});
    EXPECT_FALSE(result.ok());
    ASSERT_FALSE(result.errors.empty());
    // The message must be the first one and match in full: it begins with the clip file's name,
    // not the controller's, and its path starts at the clip file's own root.
    EXPECT_EQ(result.errors[0], "more.clips.json: /clips/0/length: a clip's length must be above 0 seconds");

    // This clip file defines "idle", a name already taken inline, and brings no "wave", so the
    // load must fail.
    auto dup = parseWith(kValid, {{"more.clips.json", R"({"clips": [{"name": "idle", "length": 1}]})"}});
    EXPECT_FALSE(dup.ok());
}

TEST(AnimationLoader, NeverCrashesOnDamagedText) {
    // Every prefix of a valid file, and a few wrong shapes, give errors (or a controller), never a crash.
    const std::string text = kValid;
    for (size_t n = 0; n < text.size(); n += 3) {
        auto result = parseWith(text.substr(0, n));
        EXPECT_FALSE(result.ok() && !result.errors.empty());
        if (!result.ok()) { EXPECT_FALSE(result.errors.empty()) << n; }
    }
    for (const char* shape : {"[]", "42", "null", R"({"layers": {}})", R"({"layers": [1]})", R"({"layers": []})",
                              R"({"layers": [{"name": "L", "states": [{"name": 3}]}]})",
                              R"({"clips": [{"name": "c", "length": 1, "tracks": {"a": [[0]]}}], "layers": []})",
                              R"({"clips": [{"name": "c", "length": 1, "tracks": [1]}]})",
                              R"({"clips": [{"name": "c", "length": 1e999}]})"}) {
        auto result = parseWith(shape);
        EXPECT_FALSE(result.ok()) << shape;
        EXPECT_FALSE(result.errors.empty()) << shape;
    }
}

TEST(AnimationLoader, LoadsFromDiskWithClipFilesBesideTheController) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("zuzu_anim_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Each stream is a temporary that closes at the end of its statement, so the text is on disk
    // before the load below reads it.
    std::ofstream(dir / "pet.controller.json") << kValid;
    std::ofstream(dir / "more.clips.json") << kClipFile;
    // No reader callback is passed, so "more.clips.json" has to be found relative to the
    // controller's own directory.
    auto result = loadControllerFile((dir / "pet.controller.json").string());
    EXPECT_TRUE(result.ok());
    for (const auto& e : result.errors) ADD_FAILURE() << e;

    // Capture starts after the good load, so the single expected line belongs to the absent file.
    animtest::LogCapture log;
    auto missing = loadControllerFile((dir / "absent.controller.json").string());
    EXPECT_FALSE(missing.ok());
    ASSERT_EQ(log.errors.size(), 1u);  // also reported to the log
    EXPECT_NE(log.errors[0].find("absent.controller.json"), std::string::npos);
    std::filesystem::remove_all(dir);
}
