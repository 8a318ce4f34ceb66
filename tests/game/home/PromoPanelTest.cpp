// The sister games' promotion in the house: both games have their own poster and badge, shown
// on the promotion panel and on the exit menu, and every name the house lists is real art.
#include <gtest/gtest.h>

#include "engine/render/VectorArtLibrary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/home/RoomManager.h"
#include "tests/support/TestGame.h"

TEST(PromoPanel, EachSisterGameShowsItsOwnPosterAndBadge) {
    TestGame g;
    g.returningPlayer(/*room=*/0);
    ASSERT_TRUE(g.host->launch());
    g.frames(150);
    RoomManager* r = RoomManager::instance;
    ASSERT_NE(r, nullptr);
    engine::VectorArtLibrary art;
    art.loadFolder(ZUZU_SOURCE_DIR "/content/art");
    ASSERT_EQ(r->appImgs.size(), 2u);
    ASSERT_EQ(r->logoImgs.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_NE(art.find(r->appImgs[i]), nullptr) << "poster " << i << ": \"" << r->appImgs[i] << "\"";
        EXPECT_NE(art.find(r->logoImgs[i]), nullptr) << "badge " << i << ": \"" << r->logoImgs[i] << "\"";
    }
    EXPECT_NE(r->appImgs[0], r->appImgs[1]);
    EXPECT_NE(r->logoImgs[0], r->logoImgs[1]);

    // The panel came up in the living room; whichever game was chosen, its poster is on both
    // the panel and the exit menu, drawn untinted.
    ASSERT_TRUE(r->PromoPanel && r->PromoPanel->activeInHierarchy());
    int pick = r->App == "Maple" ? 0 : 1;
    ASSERT_TRUE(r->App == "Maple" || r->App == "Juno") << r->App;
    for (engine::Image* img : {r->appImgToDisplay, r->exitAppImg}) {
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->sprite, r->appImgs[pick]);
        EXPECT_EQ(img->color.toRGBA8(), 0xFFFFFFFFu) << "the poster is tinted";
    }
    for (engine::Image* img : {r->appLogoImgToDisplay, r->exitLogoAppImg}) {
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->sprite, r->logoImgs[pick]);
        EXPECT_GT(img->color.a, 0.99f) << "the badge is invisible";
    }
}
