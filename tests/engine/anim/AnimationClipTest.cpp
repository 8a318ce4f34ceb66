#include <gtest/gtest.h>

#include "engine/anim/AnimationClip.h"

using namespace engine;

TEST(AnimationClip, SampleFollowsEachKeysInterpolation) {
    // Three segments: linear 0->10 over [0,1], step 10 then 20 over [1,2], smooth 20->40 over [2,4].
    const std::vector<Keyframe> keys = {
        {0, 0, Interpolation::Linear},
        {1, 10, Interpolation::Step},
        {2, 20, Interpolation::Smooth},
        {4, 40, Interpolation::Linear},
    };
    struct Case {
        float time, expected;
    } cases[] = {
        {-1, 0},  // before the first key: its value
        {0, 0},
        {0.5f, 5},
        {0.75f, 7.5f},
        {1, 10},
        {1.5f, 10},
        {1.999f, 10},  // step holds until the next key
        {2, 20},
        {2.5f, 20 + 20 * 0.15625f},  // smoothstep(0.25) = 0.15625
        {3, 30},                     // smooth passes the midpoint at the middle
        {3.5f, 20 + 20 * 0.84375f},
        {4, 40},
        {9, 40},  // after the last key: its value
    };
    for (const auto& c : cases) EXPECT_NEAR(sampleTrack(keys, c.time), c.expected, 1e-4f) << "t=" << c.time;
}

TEST(AnimationClip, SmoothEaseHasZeroSlopeAtKeys) {
    const std::vector<Keyframe> keys = {{0, 0, Interpolation::Smooth}, {1, 1, Interpolation::Linear}};
    const float h = 1e-3f;
    EXPECT_LT(sampleTrack(keys, h) / h, 0.01f);
    EXPECT_LT((1 - sampleTrack(keys, 1 - h)) / h, 0.01f);
    EXPECT_NEAR((sampleTrack(keys, 0.5f + h) - sampleTrack(keys, 0.5f - h)) / (2 * h), 1.5f, 1e-2f);
}

TEST(AnimationClip, ClipTimeWrapsLoopsAndHoldsOneShots) {
    EXPECT_FLOAT_EQ(clipTime(2.5f, 2, true), 0.5f);
    EXPECT_FLOAT_EQ(clipTime(4.0f, 2, true), 0.0f);
    EXPECT_FLOAT_EQ(clipTime(2.5f, 2, false), 2.0f);
    EXPECT_FLOAT_EQ(clipTime(-1, 2, true), 0.0f);
}
