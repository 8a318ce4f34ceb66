// The studio's brushes on the shipped home scene, driven as a finger drives them: the eye
// shadow switches the pet's side at the face's middle, a brush held in a zone adds 0.4 beauty a
// frame within the meter's limits, and a brush that is not usable neither moves nor paints.
#include <gtest/gtest.h>

#include "engine/components/AnimatorComponent.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchArea.h"
#include "game/core/BeautyValueManager.h"
#include "game/core/CharacterManager.h"
#include "game/home/RoomManager.h"
#include "game/makeup/DragMakeUp.h"
#include "game/makeup/MakeUpManager.h"
#include "tests/support/TestGame.h"

namespace {
struct Studio {
    TestGame g;
    explicit Studio(int cls) {
        g.returningPlayer();
        EXPECT_TRUE(g.host->launch());
        g.frames(10);
        RoomManager::instance->GoToCustom();
        g.frames(2);
        MakeUpManager::instance->EnterClass(cls);
        g.frames(3);
    }
    DragMakeUp* brush(int cls, int n) {
        auto* o = g.engine().FindObject("Main:Rooms/MakeUp/Tray/Class" + std::to_string(cls) + "/Page0/Brush" +
                                        std::to_string(n));
        return o ? o->GetComponent<DragMakeUp>() : nullptr;
    }
    engine::Vec2 zone(const char* name) {
        return g.engine().FindObject(std::string("Main:Rooms/MakeUp/Zones/") + name)->worldPosition();
    }
    // The finger goes down on the brush's tip and is held at `to`, `frames` frames.
    void hold(DragMakeUp* b, engine::Vec2 to, int frames) {
        engine::Touch t;
        t.worldPosition = b->DragColl ? b->DragColl->worldPosition() : b->gameObject()->worldPosition();
        b->OnTouchDown(t);
        t.worldPosition = to;
        for (int i = 0; i < frames; ++i) {
            b->OnTouchDrag(t);
            g.frames(1);
        }
    }
    void release(DragMakeUp* b) { b->OnTouchUp(engine::Touch{}); }
};
}  // namespace

TEST(MakeUpTools, EyeShadowSwitchesSidesAtTheFacesMiddle) {
    Studio s(1);
    DragMakeUp* b = s.brush(1, 0);
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->isBuyed);
    engine::AnimatorComponent* anim = CharacterManager::instance->CharAnim;
    s.hold(b, {-0.5f, 1.9f}, 40);
    EXPECT_EQ(anim->GetCurrentStateName(4), "EyeR");
    engine::Touch t;
    t.worldPosition = {0.5f, 1.9f};
    for (int i = 0; i < 40; ++i) {
        b->OnTouchDrag(t);
        s.g.frames(1);
    }
    EXPECT_EQ(anim->GetCurrentStateName(4), "EyeL");
    s.release(b);
    s.g.frames(1);
    EXPECT_FALSE(DragMakeUp::Drag);
}

TEST(MakeUpTools, HoldingABrushInAZoneAddsBeautyEachFrameWithinTheMetersLimits) {
    Studio s(0);
    DragMakeUp* b = s.brush(0, 0);
    ASSERT_NE(b, nullptr);
    s.hold(b, s.zone("Lips"), 5);  // in the zone by now: the trigger has met the tip
    float before = BeautyValueManager::value;
    engine::Touch t;
    t.worldPosition = s.zone("Lips");
    for (int i = 0; i < 10; ++i) {
        b->OnTouchDrag(t);
        s.g.frames(1);
    }
    EXPECT_NEAR(BeautyValueManager::value - before, 10 * 0.4f, 1e-3);
    // Long enough to fill the meter from anywhere: it stops at its top.
    for (int i = 0; i < 260; ++i) {
        b->OnTouchDrag(t);
        s.g.frames(1);
    }
    EXPECT_FLOAT_EQ(BeautyValueManager::value, 100);
    s.release(b);
}

TEST(MakeUpTools, ABrushThatIsNotUsableNeitherMovesNorPaints) {
    Studio s(0);
    DragMakeUp* b = s.brush(0, 3);
    ASSERT_NE(b, nullptr);
    ASSERT_FALSE(b->isBuyed) << "slot 3 is on sale on a fresh save";
    ASSERT_NE(b->MainColl, nullptr);
    EXPECT_FALSE(b->MainColl->enabled()) << "its touch area is off";
    engine::Vec3 start = b->gameObject()->transform.position;
    s.hold(b, s.zone("Lips"), 20);
    EXPECT_TRUE(DragMakeUp::Drag) << "a press still marks a brush as held";
    EXPECT_FLOAT_EQ(b->gameObject()->transform.position.x, start.x);
    EXPECT_FLOAT_EQ(b->gameObject()->transform.position.y, start.y);
    EXPECT_EQ(MakeUpManager::instance->lips.get()->color.a, 0.f);
    s.release(b);
}
