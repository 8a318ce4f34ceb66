// The meters' percentage label is written without snprintf; it must read exactly as
// snprintf's "%.1f%%" would, ties and the ends of the range included.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "game/core/MeterBar.h"

namespace {

std::string printed(float v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(v));
    return buf;
}

TEST(MeterBar, LabelReadsAsPrintfWould) {
    const float cases[] = {0.f,    0.04f, 0.05f,   0.25f, 0.75f, 0.95f, 1.f,  9.95f,  57.25f, 57.35f, 99.94f,
                           99.95f, 100.f, 123.45f, 1e8f,  1e9f,  3e9f,  -0.f, -0.01f, -3.25f, 1e-30f};
    for (float v : cases) EXPECT_EQ(MeterBar::label(v), printed(v)) << "value " << v;
    EXPECT_EQ(MeterBar::label(57.25f), "57.2%");  // a tie goes to even, as printf has it

    // Every quarter of a tenth over the meters' range, and random values around it.
    for (int q = 0; q <= 4000; ++q) {
        float v = static_cast<float>(q) / 40;
        ASSERT_EQ(MeterBar::label(v), printed(v)) << "value " << v;
    }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> any(-1.f, 101.f);
    for (int i = 0; i < 20000; ++i) {
        float v = any(rng);
        ASSERT_EQ(MeterBar::label(v), printed(v)) << "value " << v;
    }
}

}  // namespace
