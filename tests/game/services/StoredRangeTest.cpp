// Values read from the save held in range: the rules, case by case, and the one log line each.
#include "tests/game/services/ServicesWorld.h"

#include <climits>
#include <cmath>
#include <limits>

#include "engine/scene/PlayerPrefs.h"
#include "game/services/StoredRange.h"

using namespace engine;

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(StoredRange, MetersAndExperienceAreHeldInRange) {
    struct Case {
        float stored;
        float meter;
        float experience;
        bool meterHeld;
        bool experienceHeld;
    };
    const Case cases[] = {
        {0.f, 0.f, 0.f, false, false},
        {55.5f, 55.5f, 55.5f, false, false},
        {100.f, 100.f, 100.f, false, false},
        {100.5f, 100.f, 100.5f, true, false},  // experience has no top
        {1e30f, 100.f, 1e30f, true, false},
        {-0.5f, 0.f, 0.f, true, true},
        {-kInf, 0.f, 0.f, true, true},
        {kInf, 0.f, 0.f, true, true},
        {kNaN, 0.f, 0.f, true, true},
        {-kNaN, 0.f, 0.f, true, true},
        {std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::denorm_min(),
         std::numeric_limits<float>::denorm_min(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const auto m = stored::meter(c.stored);
        const auto x = stored::experience(c.stored);
        EXPECT_EQ(m.value, c.meter);
        EXPECT_EQ(x.value, c.experience);
        EXPECT_EQ(m.why != nullptr, c.meterHeld);
        EXPECT_EQ(x.why != nullptr, c.experienceHeld);
    }
}

TEST(StoredRange, IntsAndIndicesAreHeldInRange) {
    struct Case {
        int stored, lo, hi;
        int value;
        bool held;
    };
    const Case within[] = {
        {0, 0, INT_MAX, 0, false},
        {-1, 0, INT_MAX, 0, true},
        {INT_MIN, 0, INT_MAX, 0, true},
        {INT_MAX, 0, INT_MAX, INT_MAX, false},
        {0, 1, INT_MAX, 1, true},
        {7, 1, INT_MAX, 7, false},
        {5, 0, 4, 4, true},
        {4, 0, 4, 4, false},
    };
    for (const Case& c : within) {
        SCOPED_TRACE(testing::Message() << c.stored << " in [" << c.lo << ", " << c.hi << "]");
        const auto h = stored::within(c.stored, c.lo, c.hi);
        EXPECT_EQ(h.value, c.value);
        EXPECT_EQ(h.why != nullptr, c.held);
    }
    struct IndexCase {
        int stored, count, fallback, value;
        bool held;
    };
    const IndexCase indices[] = {
        {0, 5, 0, 0, false},      {4, 5, 0, 4, false},      {5, 5, 0, 0, true}, {-1, 5, 2, 2, true},
        {INT_MAX, 5, 0, 0, true}, {INT_MIN, 5, 0, 0, true}, {0, 0, 0, 0, true},
    };
    for (const IndexCase& c : indices) {
        SCOPED_TRACE(testing::Message() << c.stored << " of " << c.count);
        const auto h = stored::index(c.stored, c.count, c.fallback);
        EXPECT_EQ(h.value, c.value);
        EXPECT_EQ(h.why != nullptr, c.held);
    }
}

class StoredRangeLoad : public services_test::ServicesWorld {
protected:
    int linesNaming(const std::string& key) const {
        int n = 0;
        for (const std::string& l : logged) n += l.find("\"" + key + "\"") != std::string::npos;
        return n;
    }
};

TEST_F(StoredRangeLoad, AValueOutOfRangeIsNamedInOneLogLineAndNotRewritten) {
    PlayerPrefs::SetFloat("happyvalue", kNaN);
    PlayerPrefs::SetFloat("Xplvl", -kInf);
    PlayerPrefs::SetInt("Coins", -40);
    PlayerPrefs::SetFloat("sleepvalue", 70.f);
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(stored::GetMeter("happyvalue", 0), 0.f);
        EXPECT_EQ(stored::GetExperience("Xplvl", 0), 0.f);
        EXPECT_EQ(stored::GetInt("Coins", 50, 0), 0);
        EXPECT_EQ(stored::GetMeter("sleepvalue", 50), 70.f);
        EXPECT_EQ(stored::GetMeter("absent", 50), 50.f);
    }
    EXPECT_EQ(linesNaming("happyvalue"), 1);
    EXPECT_EQ(linesNaming("Xplvl"), 1);
    EXPECT_EQ(linesNaming("Coins"), 1);
    EXPECT_EQ(linesNaming("sleepvalue"), 0);
    EXPECT_EQ(linesNaming("absent"), 0);
    // Loading holds the value; the save keeps what it had until the game writes the key.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("happyvalue")));
    EXPECT_EQ(PlayerPrefs::GetInt("Coins"), -40);
}

}  // namespace
