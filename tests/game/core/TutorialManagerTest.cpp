// The tutorial on the real home scene: what the house looks like when it starts in and out of
// the tutorial (fingers, room buttons, the pet's touch zones), what each unlocking step opens,
// and that every finger lets taps through to what it points at.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/core/CharacterManager.h"
#include "game/core/TutorialManager.h"
#include "game/home/ArrangManager.h"
#include "tests/support/TestGame.h"

namespace {

struct House : TestGame {
    explicit House(bool tutorial) {
        if (!tutorial) returningPlayer(0);
        host->launch();
        frames(10);
    }
    TutorialManager& tut() { return *TutorialManager::instance; }
    std::vector<engine::Button*>& buttons() { return ArrangManager::instance->RoomUI; }
    int shownFinger() {
        int shown = -1, count = 0;
        for (size_t k = 0; k < tut().fingers.size(); ++k)
            if (tut().fingers[k]->activeInHierarchy()) shown = static_cast<int>(k), ++count;
        return count > 1 ? -2 : shown;
    }
};

TEST(Tutorial, HouseStartsWithTheBellyFingerAndOnlyTheLivingRoomButton) {
    House h(true);
    ASSERT_TRUE(ArrangManager::ISTUTORIAL);
    ASSERT_NE(TutorialManager::instance, nullptr);
    ASSERT_GE(h.tut().fingers.size(), 10u);
    for (auto* f : h.tut().fingers) ASSERT_NE(f, nullptr);
    EXPECT_EQ(h.shownFinger(), 0);
    EXPECT_EQ(TutorialManager::countofsteps, 0);
    ASSERT_EQ(h.buttons().size(), 5u);
    EXPECT_FLOAT_EQ(h.buttons()[0]->opacity, 1);
    for (size_t i = 1; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(h.buttons()[i]->opacity, 0);
        EXPECT_FALSE(h.buttons()[i]->interactable);
    }
    // The belly is the pet's only touch zone.
    auto& zones = CharacterManager::instance->colliderschar;
    ASSERT_EQ(zones.size(), 4u);
    for (size_t i = 0; i < zones.size(); ++i) EXPECT_EQ(zones[i]->activeSelf(), i == 3) << zones[i]->path();
}

TEST(Tutorial, HouseOutsideTheTutorialShowsNoFingerAndEveryRoomButton) {
    House h(false);
    ASSERT_FALSE(ArrangManager::ISTUTORIAL);
    EXPECT_EQ(h.shownFinger(), -1);
    for (size_t i = 0; i < h.buttons().size(); ++i) EXPECT_FLOAT_EQ(h.buttons()[i]->opacity, 1) << i;
    // The living room is on show, so only its button is idle.
    for (size_t i = 1; i < h.buttons().size(); ++i) EXPECT_TRUE(h.buttons()[i]->interactable) << i;
    for (auto* z : CharacterManager::instance->colliderschar) EXPECT_TRUE(z->activeSelf()) << z->path();
}

TEST(Tutorial, UnlockingStepsOpenOneRoomButtonAndPointAtIt) {
    struct Row {
        int step, room;
    };
    const Row rows[] = {{2, 1}, {4, 2}, {7, 3}};
    House h(true);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.step);
        h.tut().Step(r.step);
        EXPECT_EQ(h.shownFinger(), r.step);
        for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(h.buttons()[i]->opacity, i == r.room ? 1.f : 0.f) << i;
        EXPECT_TRUE(h.buttons()[r.room]->interactable);
        // The fingertip (the finger's position) sits on the button it unlocks.
        engine::Rect b = engine::canvasRectOf(h.buttons()[r.room]->gameObject());
        const engine::Vec3& tip = h.tut().fingers[r.step]->transform.position;
        EXPECT_TRUE(b.contains({tip.x, tip.y})) << tip.x << "," << tip.y;
    }
}

TEST(Tutorial, FingersNeverTakeTheTapsMeantForWhatTheyPointAt) {
    House h(true);
    for (auto* f : h.tut().fingers) {
        auto* img = f->GetComponent<engine::Image>();
        ASSERT_NE(img, nullptr) << f->path();
        EXPECT_FALSE(img->raycastTarget) << f->path();
        EXPECT_FALSE(img->sprite.empty()) << f->path();
    }
}

}  // namespace
