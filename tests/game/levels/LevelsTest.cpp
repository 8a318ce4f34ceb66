// Levels on the real home scene and map: the HUD bar's easing, the map's marker pictures for a
// stored level (also one beyond its markers), and the meters' reset control.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/core/BeautyValueManager.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/HappinesManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/WcValueManager.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSceneManager.h"
#include "tests/support/TestGame.h"

namespace {

// A returning player in the kitchen (no level-up can start there) at `level` with `xp`.
struct Home : TestGame {
    Home(int level, float xp) {
        returningPlayer(1);
        host->store().setInt("level", level);
        host->store().setFloat("Xplvl", xp);
        host->store().flush();
        host->launch();
        frames(10);
    }
    LevelManager& lm() { return *LevelManager::instance; }
};

TEST(Levels, HudBarEasesUpAnEighthASecondAndStopsAtTheExperience) {
    Home h(2, 0);
    ASSERT_NE(LevelManager::instance, nullptr);
    ASSERT_NE(h.lm().LevelDisplay, nullptr);
    EXPECT_FLOAT_EQ(h.lm().LevelDisplay->fillAmount, 0);
    h.lm().AdXp(50);
    EXPECT_TRUE(h.lm().addit);
    h.frames(120);  // 2 s at 60 frames a second
    EXPECT_NEAR(h.lm().LevelDisplay->fillAmount, 0.25f, 0.01f);
    h.frames(120);
    EXPECT_NEAR(h.lm().LevelDisplay->fillAmount, 0.5f, 0.012f);
    // It stops within a hundredth of the experience and never moves down by itself.
    h.frames(120);
    EXPECT_NEAR(h.lm().LevelDisplay->fillAmount, 0.5f, 0.012f);
    h.lm().AdXp(-30);
    h.frames(60);
    EXPECT_NEAR(h.lm().LevelDisplay->fillAmount, 0.5f, 0.012f);
    EXPECT_FLOAT_EQ(LevelManager::xp, 20);
    // Experience waiting beyond 100 fills the bar without overflowing it.
    h.lm().AdXp(200);
    h.frames(600);
    EXPECT_LE(h.lm().LevelDisplay->fillAmount, 1.f);
    EXPECT_GE(h.lm().LevelDisplay->fillAmount, 0.99f);
    EXPECT_FLOAT_EQ(h.host->store().getFloat("Xplvl", 0), 220);
}

TEST(Levels, MarkerIndexClampsToTheMarkersTheMapHas) {
    struct Row {
        int level, count, index;
    } rows[] = {{1, 12, 0}, {5, 12, 4}, {12, 12, 11}, {13, 12, 11}, {40, 12, 11}, {0, 12, 0}, {-3, 12, 0}, {3, 0, -1}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "level " << r.level << " of " << r.count);
        EXPECT_EQ(LevelSceneManager::markerIndex(r.level, r.count), r.index);
    }
}

// The map for a stored level: passed markers, the current one, the locked rest, the pet's place.
struct MapCase {
    int level;
    int current;  // index of the marker shown as current
};

class LevelMap : public testing::TestWithParam<MapCase> {};

TEST_P(LevelMap, MarkersShowPassedCurrentAndLockedAndThePetStandsOnTheCurrentOne) {
    const MapCase c = GetParam();
    Home h(c.level, 10);
    h.lm().OpenMap();
    h.frames(3);
    ASSERT_TRUE(h.engine().scenes().IsLoaded("Level"));
    auto* map = dynamic_cast<LevelSceneManager*>(h.engine().FirstInstance("LevelSceneManager"));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(LevelSceneManager::Levelcurrect, c.level);
    ASSERT_GE(map->levels.size(), 12u);
    ASSERT_EQ(map->ImageForLevel.size(), 2u);
    for (size_t i = 0; i < map->levels.size(); ++i) {
        SCOPED_TRACE(i);
        auto* img = map->levels[i]->GetComponent<engine::Image>();
        ASSERT_NE(img, nullptr);
        const std::string want = static_cast<int>(i) < c.current    ? map->ImageForLevel[1]
                                 : static_cast<int>(i) == c.current ? map->ImageForLevel[0]
                                                                    : std::string("level_marker_locked");
        EXPECT_EQ(img->sprite, want);
    }
    ASSERT_NE(map->Character, nullptr);
    EXPECT_FLOAT_EQ(map->Character->transform.position.x, map->levels[c.current]->transform.position.x);
    EXPECT_FLOAT_EQ(map->Character->transform.position.y, map->levels[c.current]->transform.position.y);
    map->Close();
    map->Close();  // a second close in the same frame changes nothing
    h.frames(2);
    EXPECT_FALSE(h.engine().scenes().IsLoaded("Level"));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelMap,
                         testing::Values(MapCase{1, 0}, MapCase{4, 3}, MapCase{12, 11},
                                         // Beyond the map's design: the last marker, not a crash.
                                         MapCase{30, 11}));

TEST(Levels, ResetToZeroEmptiesFourMetersWithoutSaving) {
    Home h(2, 0);
    h.lm().ResetToZero();
    EXPECT_FLOAT_EQ(HappinesManager::value, 0);
    EXPECT_FLOAT_EQ(KitchenHangryManager::value, 0);
    EXPECT_FLOAT_EQ(WcValueManager::value, 0);
    EXPECT_FLOAT_EQ(BedroomSleepManager::value, 0);
    EXPECT_NEAR(BeautyValueManager::value, 70, 0.1f);
    EXPECT_NEAR(h.host->store().getFloat("happyvalue", -1), 70, 0.1f);
}

}  // namespace
