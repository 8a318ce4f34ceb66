// Which sleep potion button the house shows, on the real home scene: the rooms that offer it,
// the borders of the sleep meter for an awake pet (20 is not pressing) and for an asleep one
// (from 50 on it keeps what was shown), and the video button when a video is ready.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/services/Ads.h"
#include "tests/support/TestGame.h"

namespace {

TEST(PotionOffer, RoomsMetersAndVideoDecideTheButton) {
    TestGame g;
    g.returningPlayer(0);
    g.host->launch();
    g.frames(30);
    ArrangManager* a = ArrangManager::instance;
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->PotionCoin && a->PotionWatchVideo);
    enum Shown { None, Coin, Video, AsBefore };
    struct Case {
        const char* name;
        int room;
        bool tutorial, asleep, video;
        float sleep;
        Shown expected;
    };
    const Case cases[] = {
        {"living room, awake, 19.9", 0, false, false, false, 19.9f, Coin},
        {"living room, awake, exactly 20", 0, false, false, false, 20.f, None},
        {"living room, awake, 19.9, a video ready", 0, false, false, true, 19.9f, Video},
        {"bedroom, awake, 5", 3, false, false, false, 5.f, Coin},
        {"bedroom in the tutorial", 3, true, false, false, 5.f, None},
        {"living room in the tutorial", 0, true, false, false, 5.f, Coin},
        {"kitchen", 1, false, false, false, 5.f, None},
        {"toilet room", 2, false, false, false, 5.f, None},
        {"make-up room", 4, false, false, false, 5.f, None},
        {"wardrobe", 5, false, false, false, 5.f, None},
        {"asleep, 49.9", 3, false, true, false, 49.9f, Coin},
        {"asleep, exactly 50, keeps what was shown", 3, false, true, true, 50.f, AsBefore},
        {"asleep, 80, keeps what was shown", 0, false, true, false, 80.f, AsBefore},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // What was shown before: the coin button, so that "as before" is visible.
        a->PotionCoin->SetActive(true);
        a->PotionWatchVideo->SetActive(false);
        RoomManager::setRoomCount(c.room);
        ArrangManager::setTutorial(c.tutorial);
        CharacterManager::setSleeping(c.asleep);
        Ads::IHaveWW = c.video;
        BedroomSleepManager::value = c.sleep;
        a->CheckPotionHud();
        const bool coin = a->PotionCoin->activeSelf(), video = a->PotionWatchVideo->activeSelf();
        switch (c.expected) {
            case None: EXPECT_FALSE(coin || video); break;
            case Coin: EXPECT_TRUE(coin && !video); break;
            case Video: EXPECT_TRUE(video && !coin); break;
            case AsBefore: EXPECT_TRUE(coin && !video); break;
        }
    }
    ArrangManager::setTutorial(false);
    CharacterManager::setSleeping(false);
}

}  // namespace
