// The pet's idle mood follows the most pressing need, PlayAnim switches listening by the kind of
// state, and the touch zones switch by name; on the real home scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "engine/components/AnimatorComponent.h"
#include "engine/components/SpriteRenderer.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scene.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharControll.h"
#include "game/core/CharacterManager.h"
#include "game/core/HappinesManager.h"
#include "game/core/KitchenHangryManager.h"
#include "game/core/WcValueManager.h"
#include "game/home/RoomManager.h"
#include "game/voice/CharacterControllSound.h"
#include "tests/support/TestGame.h"

namespace {

struct House : TestGame {
    explicit House(int room = 1) {
        returningPlayer(room);
        host->launch();
        frames(30);
    }
    CharacterManager& pet() { return *CharacterManager::instance; }
    std::string state() { return pet().CharAnim->GetCurrentStateName(0); }
};

struct MoodCase {
    const char* name;
    float toilet, hunger, sleep, happy;
    int brushed, dirty;
    const char* state;
    int code;
};

TEST(PetMood, TheFirstPressingNeedPicksTheIdle) {
    const MoodCase cases[] = {
        {"all fine", 70, 70, 70, 70, 1, 0, "NormalIddle", 5},
        {"toilet outranks all", 10, 10, 10, 10, 0, 1, "WcIddle", 0},
        {"hunger outranks teeth, dirt, sleep, happiness", 50, 10, 10, 10, 0, 1, "KithenIddle", 1},
        {"teeth before dirt", 50, 50, 10, 10, 0, 1, "Teeth_Iddle", 2},
        {"dirt before sleep", 50, 50, 10, 10, 1, 1, "DirtyIddle2", 6},
        {"sleepy before sad", 50, 50, 10, 10, 1, 0, "SleepIddle", 3},
        {"sad", 50, 50, 50, 10, 1, 0, "SadIddle", 4},
        {"exactly 20 is not pressing", 20, 20, 20, 20, 1, 0, "NormalIddle", 5},
    };
    House h;
    for (const MoodCase& c : cases) {
        SCOPED_TRACE(c.name);
        WcValueManager::value = c.toilet;
        KitchenHangryManager::value = c.hunger;
        BedroomSleepManager::value = c.sleep;
        HappinesManager::value = c.happy;
        h.host->store().setInt("isBrushTeeth", c.brushed);
        h.host->store().setInt("IsDirty", c.dirty);
        CharacterManager::alreadyselected = -1;
        h.pet().CheckIddleState();
        EXPECT_EQ(CharacterManager::alreadyselected, c.code);
        h.frames(40);  // past the cross-fade
        EXPECT_EQ(h.state(), c.state);
    }
}

TEST(PetMood, HungerReplaysOtherMoodsDoNotRestart) {
    House h;
    KitchenHangryManager::value = 10;
    h.pet().CheckIddleState();
    h.frames(40);
    float t = h.pet().CharAnim->GetNormalizedTime(0);
    h.pet().CheckIddleState();  // replays "KithenIddle": the fade starts again
    EXPECT_TRUE(h.pet().CharAnim->IsInTransition(0) || h.pet().CharAnim->GetNormalizedTime(0) < t);

    KitchenHangryManager::value = 70;
    HappinesManager::value = 10;
    h.pet().CheckIddleState();
    h.frames(40);
    ASSERT_EQ(h.state(), "SadIddle");
    h.pet().CheckIddleState();  // already sad: nothing restarts
    EXPECT_FALSE(h.pet().CharAnim->IsInTransition(0));
}

TEST(PetMood, ASleepingPetRestedAt99GetsTheAwakeChoice) {
    House h;
    CharacterManager::Issleeping = true;
    BedroomSleepManager::value = 98;
    h.pet().CheckIddleState();
    h.frames(40);
    EXPECT_EQ(h.state(), "Sleep_Iddle");
    BedroomSleepManager::value = 99;
    CharacterManager::alreadyselected = -1;
    h.pet().CheckIddleState();
    EXPECT_EQ(CharacterManager::alreadyselected, 5);
}

TEST(PetListening, PlayAnimStartsOrStopsListeningByTheState) {
    House h;  // in the kitchen, awake, sound and microphone on: listening may start
    struct Row {
        const char* state;
        bool listens;
    } rows[] = {{"WcIddle", false},     {"SleepIddle", true},  {"Teeth_Iddle", false}, {"SadIddle", true},
                {"DirtyIddle2", false}, {"NormalIddle", true}, {"SleepIddle1", false}, {"KithenIddle", true}};
    for (const Row& r : rows) {
        h.pet().PlayAnim(r.state, 0.05f, 0);
        EXPECT_EQ(CharacterControllSound::isRecord, r.listens) << r.state;
    }
    // A listening state on another layer, and the listen and speak states, change nothing.
    h.pet().PlayAnim("WcIddle", 0.05f, 0);
    h.pet().PlayAnim("SadIddle", 0.05f, 2);
    EXPECT_FALSE(CharacterControllSound::isRecord);
    h.pet().PlayAnim("NormalIddle", 0.05f, 0);
    h.pet().PlayAnim("Listen_Start", 0.05f, 0);
    EXPECT_TRUE(CharacterControllSound::isRecord);
}

TEST(PetTouchZones, ModesSwitchTheZonesAndUnknownWordsChangeNothing) {
    House h;
    auto& zones = h.pet().colliderschar;
    ASSERT_EQ(zones.size(), 4u);
    auto on = [&] {
        std::string s;
        for (auto* z : zones) s += z->activeSelf() ? '1' : '0';
        return s;
    };
    h.pet().EnableDisableColliders("all");
    EXPECT_EQ(on(), "1111");
    h.pet().EnableDisableColliders("head");
    EXPECT_EQ(on(), "1000");
    h.pet().EnableDisableColliders("stomach");
    EXPECT_EQ(on(), "0001");
    h.pet().EnableDisableColliders("Head");
    h.pet().EnableDisableColliders("everything");
    EXPECT_EQ(on(), "0001");
    h.pet().EnableDisableColliders("disable");
    EXPECT_EQ(on(), "0000");
}

}  // namespace

namespace {

float frostAlpha() {
    auto* meshes = CharControll::instance;
    if (!meshes || meshes->MeshForCloth.empty()) return -1;
    return meshes->MeshForCloth[0]->material("frost")->color.a;
}

TEST(PetFrost, TheFrostGrowsWhileFrozenInTheBathAndThaws) {
    House h;
    ASSERT_NE(CharControll::instance, nullptr);
    CharacterManager::FREEZE = true;
    h.frames(60);
    EXPECT_FLOAT_EQ(frostAlpha(), 0) << "only while the bath is open";
    h.host->engine()->scenes().LoadScene("BathRoom", engine::LoadMode::Additive);
    h.frames(31);  // about half a second frozen: the frost grows by the frame time
    EXPECT_NEAR(frostAlpha(), 0.5f, 0.05f);
    CharacterManager::FREEZE = false;
    h.frames(1);  // thaws ten times faster
    EXPECT_NEAR(frostAlpha(), 0.5f - 10 / 60.f, 0.05f);
    h.frames(10);
    EXPECT_FLOAT_EQ(frostAlpha(), 0);
    // A long freeze is full frost, and still thaws in a tenth of a second per tenth of opacity.
    CharacterManager::FREEZE = true;
    h.frames(60 * 20);
    EXPECT_FLOAT_EQ(frostAlpha(), 1);
    CharacterManager::FREEZE = false;
    h.frames(7);
    EXPECT_FLOAT_EQ(frostAlpha(), 0);
}

TEST(PetLayers, LayersAreFoundByNameAndAMissingOneIsLoggedOncePerController) {
    using PetLayer = CharacterManager::PetLayer;
    House h;
    auto& anim = *h.pet().CharAnim;
    for (PetLayer l : {PetLayer::Bath, PetLayer::Makeup, PetLayer::Feed, PetLayer::Head, PetLayer::Makeup2})
        EXPECT_EQ(h.pet().layerIndex(l), anim.GetLayerIndex(CharacterManager::layerName(l)))
            << CharacterManager::layerName(l);
    // Every name the code plays by is a layer of both of the pet's controllers: a misspelt name
    // would only be logged, and what plays on it skipped.
    for (const char* controller : {"pet_small", "pet_big"}) {
        ASSERT_TRUE(anim.SetController(controller));
        for (int i = 0; i < static_cast<int>(PetLayer::Count); ++i)
            EXPECT_GE(anim.GetLayerIndex(CharacterManager::layerName(static_cast<PetLayer>(i))), 0)
                << controller << " lacks \"" << CharacterManager::layerName(static_cast<PetLayer>(i)) << "\"";
    }
    ASSERT_TRUE(anim.SetController(h.pet().NormalAnimator));
    // The room entries weigh the layers by name: the make-up room lifts "Makeup" to 1 and
    // "Makeup2" to 0, the kitchen puts "Feed" at 0.
    RoomManager::instance->GoToCustom();
    h.frames(2);
    EXPECT_FLOAT_EQ(anim.GetLayerWeight(anim.GetLayerIndex("Makeup")), 1);
    EXPECT_FLOAT_EQ(anim.GetLayerWeight(anim.GetLayerIndex("Makeup2")), 0);

    // A controller without the pet's layers: each missing name is logged once, and the calls
    // that would weigh it change nothing.
    std::vector<std::string> lines;
    auto old = engine::log::setSink([&](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    ASSERT_TRUE(anim.SetController("hud_case"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(h.pet().layerIndex(PetLayer::Head), -1);
        h.pet().setLayerWeight(PetLayer::Head, 1);
    }
    engine::log::setSink(old);
    int missingHead = 0;
    for (auto& l : lines) missingHead += l.find("has no layer \"Head\"") != std::string::npos;
    EXPECT_EQ(missingHead, 1);
}

}  // namespace
