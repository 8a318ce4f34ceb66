// A pet knocked over by head taps lands with its head on the screen, in every room where it
// can fall and both ways ("Fall" to the left, "Fall2" to the right).
#include <gtest/gtest.h>

#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/CharacterManager.h"
#include "game/home/RoomManager.h"
#include "tests/support/TestGame.h"

TEST(PetFall, TheHeadStaysOnTheScreen) {
    const int rooms[] = {0, 2, 3, 4};  // the kitchen takes no fall
    for (int room : rooms) {
        for (const char* fall : {"Fall", "Fall2"}) {
            SCOPED_TRACE(testing::Message() << "room " << room << ", " << fall);
            TestGame g;
            g.returningPlayer(room);
            ASSERT_TRUE(g.host->launch());
            g.frames(30);
            ASSERT_EQ(RoomManager::RoomCount, room);
            CharacterManager::instance->PlayAnim(fall, 0, 0);
            g.frames(60);  // a second in: lying on the floor
            // The top of the head (where a hat sits) and the ears are its outermost points; an
            // ear is about 60 canvas pixels round its point.
            engine::Camera* cam = engine::Camera::main();
            ASSERT_NE(cam, nullptr);
            for (const char* part : {"HatPoint", "EarL", "EarR"}) {
                engine::GameObject* o = g.engine().FindObject(std::string("Main:Pet/Small/Body/Head/") + part);
                ASSERT_NE(o, nullptr) << part;
                float x = cam->worldToCanvas(o->worldPosition()).x;
                EXPECT_GE(x, 60) << part << " is past the left edge";
                EXPECT_LE(x, 1020) << part << " is past the right edge";
            }
        }
    }
}
