// Cost of one animator frame (update + pose evaluation) for a pet-sized rig: 40 channels,
// a base layer, an override layer and an additive layer, each with 4-key tracks. Compares a
// steady frame with one where every layer is mid cross-fade (twice the sampling).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/AnimationLoader.h"
#include "engine/anim/Animator.h"

namespace {

// The base clips drive all of these, Part0 to Part39; the other two layers use subsets of them.
constexpr int kChannels = 40;

// Builds one looping clip as JSON. Phase shifts only the key at 0.5 s: Part7 reaches 7 there in
// baseA and 8 in baseB, so a fade blends differing values. The first and last keys are both 0,
// which lets the loop wrap without a jump.
std::string clipJson(const std::string& name, int firstChannel, int channelCount, float phase) {
    std::string s = "{\"name\": \"" + name + "\", \"length\": 2, \"loop\": true, \"tracks\": {";
    for (int c = 0; c < channelCount; ++c) {
        const int ch = firstChannel + c;
        if (c) s += ",";
        s += "\"Part" + std::to_string(ch) + ".value\": [[0, 0], [0.5, " + std::to_string(phase + ch) +
             ", \"smooth\"], [1.2, " + std::to_string(-ch) + "], [2, 0]]";
    }
    s += "}, \"events\": [{\"time\": 1, \"call\": \"Blink\"}]}";
    return s;
}

// The override clips cover Part0 to Part11 and the additive ones Part20 to Part29, so some
// channels are mixed from two layers and the rest come from the base alone. Each layer names its
// states A and B, so one target name fits all three.
std::shared_ptr<const engine::AnimatorController> rig() {
    std::string s = "{\"name\": \"Bench\", \"clips\": [";
    s += clipJson("baseA", 0, kChannels, 0) + "," + clipJson("baseB", 0, kChannels, 1) + ",";
    s += clipJson("overA", 0, 12, 2) + "," + clipJson("overB", 0, 12, 3) + ",";
    s += clipJson("addA", 20, 10, 4) + "," + clipJson("addB", 20, 10, 5) + "],";
    s += R"("layers": [
      {"name": "Base", "states": [{"name": "A", "clip": "baseA"}, {"name": "B", "clip": "baseB"}]},
      {"name": "Face", "weight": 0.8, "states": [{"name": "A", "clip": "overA"}, {"name": "B", "clip": "overB"}]},
      {"name": "Breath", "weight": 0.5, "blending": "additive",
       "states": [{"name": "A", "clip": "addA"}, {"name": "B", "clip": "addB"}]}]})";
    auto result = engine::parseController(s, "bench.controller.json");
    return result.controller;
}

void frames(benchmark::State& state, bool fading) {
    auto controller = rig();
    if (!controller) {
        state.SkipWithError("bench controller did not load");
        return;
    }
    engine::Animator animator(controller);
    int events = 0;
    animator.setEventCallback([&](const engine::AnimationEvent&) { ++events; });
    for (int c = 0; c < kChannels; ++c) animator.setDefaultValue("Part" + std::to_string(c) + ".value", 0.5f);
    // Looked up once, outside the timed loop, so the name search is not part of the frame's cost.
    const int probe = animator.channelIndex("Part7.value");
    const char* target = "B";
    for (auto _ : state) {
        // Layer 0 answers for all three, as their fades start together with equal length. At 1/60
        // s a frame, 1000 s lasts about 60,000 frames; a longer run then fades back to the other
        // state.
        if (fading && !animator.isInTransition(0)) {
            for (int l = 0; l < 3; ++l) animator.crossFadeInFixedTime(target, 1000.0f, l);  // never finishes
            target = target[0] == 'A' ? "B" : "A";
        }
        animator.update(1.0f / 60);
        // Reading a channel keeps the compiler from dropping the pose work as unused.
        benchmark::DoNotOptimize(animator.pose()[probe]);
    }
    // A total over the whole run, not a figure per frame.
    state.counters["events"] = events;
}

void BM_AnimatorFrame(benchmark::State& state) { frames(state, false); }
void BM_AnimatorFrameAllLayersFading(benchmark::State& state) { frames(state, true); }

}  // namespace

BENCHMARK(BM_AnimatorFrame);
BENCHMARK(BM_AnimatorFrameAllLayersFading);
