// The companion's moods follow the main pet's sleep and needs by placement (the border value 20
// is not a need), its wish draw is fair, and it stands where each placement puts it; on the real
// home scene.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/components/AnimatorComponent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/WcValueManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/pets/PetManager.h"
#include "tests/support/TestGame.h"

namespace {

struct HouseWithCompanion : TestGame {
    explicit HouseWithCompanion(int companion = 1) {
        returningPlayer(1);
        host->store().setInt("SelectedPet", companion);
        host->store().flush();
        host->launch();
        frames(30);
    }
    PetManager& pets() { return *PetManager::instance; }
    engine::AnimatorComponent& anim() { return *pets().AnimPet; }
    // The state the companion was last asked to show: the one faded to, or the one playing.
    std::string shown() {
        return anim().IsInTransition(0) ? anim().GetNextStateName(0) : anim().GetCurrentStateName(0);
    }
    void needs(float toilet, float hunger, float sleep) {
        WcValueManager::value = toilet;
        KitchenHangryManager::value = hunger;
        BedroomSleepManager::value = sleep;
    }
};

struct MoodCase {
    const char* name;
    int placement;
    bool asleep;
    float toilet, hunger, sleep;
    const char* before;  // the state the companion shows first
    const char* state;   // the state it shows after CheckAnimState
};

TEST(CompanionMood, TheTableByPlacementSleepAndNeeds) {
    const MoodCase cases[] = {
        {"kitchen, asleep, toilet low", 1, true, 19.9f, 70, 70, "NormalIddle", "SadIddle"},
        {"kitchen, asleep, toilet at 20", 1, true, 20, 70, 70, "NormalIddle", "Sleep_Iddle"},
        {"toilet stage, asleep, already dreaming funny", 6, true, 70, 70, 70, "Sleep_Funny", "Sleep_Funny"},
        {"kitchen, awake, hunger low", 1, false, 70, 19.9f, 70, "NormalIddle", "SadIddle"},
        {"kitchen, awake, toilet low", 1, false, 19.9f, 70, 70, "NormalIddle", "SadIddle"},
        {"kitchen, awake, sleepy", 1, false, 70, 70, 19.9f, "NormalIddle", "SleepIddle"},
        {"kitchen, awake, all at 20", 1, false, 20, 20, 20, "SadIddle", "NormalIddle"},
        {"toilet stage, awake, toilet and hunger low beat sleep", 6, false, 10, 10, 10, "NormalIddle", "SadIddle"},
        {"living room, asleep, toilet low", 0, true, 19.9f, 70, 70, "NormalIddle", "SadIddle"},
        {"bedroom, asleep, toilet at 20", 3, true, 20, 10, 10, "NormalIddle", "Sleep_Iddle"},
        {"bedroom, asleep, even when dreaming funny", 3, true, 70, 70, 70, "Sleep_Funny", "Sleep_Iddle"},
    };
    HouseWithCompanion h;
    ASSERT_TRUE(h.pets().PetCurrect);
    for (const MoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterManager::setSleeping(c.asleep);
        h.anim().Play(c.before, 0, 0);
        h.frames(1);
        h.needs(c.toilet, c.hunger, c.sleep);  // after the frame, whose clock moves the meters
        h.pets().CheckAnimState(c.placement);
        EXPECT_EQ(h.shown(), c.state);
    }
    CharacterManager::setSleeping(false);
}

TEST(CompanionMood, ASadCompanionIsNotStartedOverAndShowsWhichNeed) {
    HouseWithCompanion h;
    CharacterManager::setSleeping(false);
    h.needs(70, 10, 70);
    h.pets().CheckAnimState(1);
    h.frames(60);
    // Hungry: the sad idle turned into the hungry look; asking again changes nothing.
    EXPECT_EQ(h.anim().GetCurrentStateName(0), "HungryIddle");
    float t = h.anim().GetNormalizedTime(0);
    h.pets().CheckAnimState(1);
    h.frames(1);
    EXPECT_EQ(h.anim().GetCurrentStateName(0), "HungryIddle");
    EXPECT_FALSE(h.anim().IsInTransition(0));
    EXPECT_GT(h.anim().GetNormalizedTime(0), t);
    // Fed but needing the toilet: the dirty look, once the hungry one has finished its pass.
    h.needs(10, 70, 70);
    h.pets().CheckAnimState(1);
    h.frames(200);
    EXPECT_EQ(h.anim().GetCurrentStateName(0), "DirtyIddle");
}

TEST(CompanionMood, ElsewhereAwakeTheDrawIsFairAndQuietRoomsHaveNone) {
    HouseWithCompanion h;
    CharacterManager::setSleeping(false);
    h.needs(70, 70, 70);
    std::map<std::string, int> seen;
    const int n = 600;
    for (int i = 0; i < n; ++i) {
        h.anim().Play("NormalIddle", 0, 0);
        h.pets().CheckAnimState(0);
        ++seen[h.shown()];
    }
    // One draw in six, two, two and one: within four standard deviations of a binomial.
    EXPECT_NEAR(seen["NormalIddle"], n / 6.0, 4 * 9.1);
    EXPECT_NEAR(seen["Enter_Anim"], n / 3.0, 4 * 11.5);
    EXPECT_NEAR(seen["Enter_Anim2"], n / 3.0, 4 * 11.5);
    EXPECT_NEAR(seen["Iddle_MiniGame"], n / 6.0, 4 * 9.1);
    EXPECT_EQ(seen.size(), 4u);
    // The bed close-up shown: always the plain idle.
    ArrangManager* a = ArrangManager::instance;
    ASSERT_TRUE(a && a->BedRoomSwitch.size() > 1 && a->BedRoomSwitch[1]);
    RoomManager::instance->GoToBedroom();
    a->SwitchBedroom(true);
    h.frames(2);
    ASSERT_TRUE(a->BedRoomSwitch[1]->activeInHierarchy());
    for (int i = 0; i < 30; ++i) {
        h.anim().Play("Sad_Reaction", 0, 0);
        h.pets().CheckAnimState(7);
        EXPECT_EQ(h.shown(), "NormalIddle");
    }
    a->SwitchBedroom(false);
    // The pet being set for the first time: the plain idle too.
    h.host->store().setInt("firsttimetosetpet", 1);
    for (int i = 0; i < 30; ++i) {
        h.anim().Play("Sad_Reaction", 0, 0);
        h.pets().CheckAnimState(2);
        EXPECT_EQ(h.shown(), "NormalIddle");
    }
}

TEST(CompanionPlacement, EachPlacementsPositionAndScaleAndTheEntryResets) {
    HouseWithCompanion h(2);
    PetManager& p = h.pets();
    ASSERT_TRUE(p.PetCurrect);
    EXPECT_EQ(p.PetCurrect->name, "Companion2");
    ASSERT_GE(p.PrefsForPet.size(), 12u);
    for (int i = 0; i < static_cast<int>(p.PrefsForPet.size()); ++i) {
        SCOPED_TRACE(p.PrefsForPet[i].Name);
        p.GoToRoom(i);
        const engine::Vec3 want = p.PrefsForPet[i].PositionPet;
        EXPECT_FLOAT_EQ(p.PetCurrect->transform.position.x, want.x);
        EXPECT_FLOAT_EQ(p.PetCurrect->transform.position.y, want.y);
        const engine::Vec3 scale = i == 7 ? p.BedroomScale : p.NormalScale;
        EXPECT_FLOAT_EQ(p.PetCurrect->transform.scale.x, scale.x);
        EXPECT_FLOAT_EQ(p.PetCurrect->transform.scale.y, scale.y);
    }
    EXPECT_NE(p.BedroomScale.x, p.NormalScale.x);
    // An entry animation in progress is reset before the new room's mood is chosen.
    CharacterManager::setSleeping(true);
    h.needs(70, 70, 70);
    h.anim().Play("Enter_Anim", 0, 0);
    h.frames(10);
    p.GoToRoom(1);
    EXPECT_EQ(h.shown(), "Sleep_Iddle");
    CharacterManager::setSleeping(false);
    // The main pet's own moves carry the companion along.
    CharacterManager::instance->GoToRoom(3);
    EXPECT_FLOAT_EQ(p.PetCurrect->transform.position.x, p.PrefsForPet[3].PositionPet.x);
    CharacterManager::instance->GoToRoom(7);
    EXPECT_FLOAT_EQ(p.PetCurrect->transform.scale.x, p.BedroomScale.x);
}

TEST(CompanionRoster, NoCompanionChosenMeansNoneAndOperationsDoNothing) {
    HouseWithCompanion h(0);
    PetManager& p = h.pets();
    EXPECT_EQ(p.PetCurrect, nullptr);
    EXPECT_EQ(p.CaseForPet->children().size(), 0u);
    p.CheckAnimState(0);
    p.PlayAnim("Dance", 0);
    p.CalculatePunchs(true);
    p.GoToRoom(0);
    EXPECT_EQ(PetManager::counterforpunch, 0);
    // A roster entry that does not exist shows nothing rather than something else.
    p.AddPet(9);
    EXPECT_EQ(p.PetCurrect, nullptr);
}

}  // namespace
