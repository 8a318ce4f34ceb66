// The catalogue on the shipped home scene: every category's items differ in shape, each
// category applies its item where it belongs (templates on anchors, pictures and patterns on
// the pet's numbered materials), and the make-up room bares the pet without touching the save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "engine/components/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/CharControll.h"
#include "game/decorating/InstatiateArrangItems.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/levels/LevelManager.h"
#include "tests/support/TestGame.h"

namespace {
// What an item looks like: its template's sprite and its textures.
std::string lookOf(const Elements& e) {
    std::string s;
    if (e.Template && e.Template.definition) {
        const auto& d = *e.Template.definition;
        if (d.contains("components"))
            for (const auto& c : d["components"])
                if (c.value("type", "") == "SpriteRenderer") s += c["fields"].value("sprite", "");
    }
    for (const auto& t : e.AllTex) s += "|" + t;
    return s;
}

std::string placedSprite(engine::GameObject* anchor) {
    for (auto& child : anchor->children())
        if (!child->pendingDestroy())
            if (auto* r = child->GetComponent<engine::SpriteRenderer>()) return r->sprite;
    return "";
}
}  // namespace

TEST(Catalogue, EveryCategoryHasFiveItemsOfDifferentShapesWithAFreeDefault) {
    TestGame g;
    g.returningPlayer();
    ASSERT_TRUE(g.host->launch());
    g.frames(30);
    ArrangManager* a = ArrangManager::instance;
    ASSERT_NE(a, nullptr);
    const std::pair<int, size_t> rooms[] = {{0, 6}, {1, 4}, {2, 6}, {3, 5}, {5, 7}};
    for (auto [room, count] : rooms) {
        ASSERT_EQ(a->categoriesOf(room).size(), count) << "room " << room;
        for (ArrangCategory* category : a->categoriesOf(room)) {
            InstatiateArrangItems* c = InstatiateArrangItems::of(category);
            ASSERT_NE(c, nullptr);
            SCOPED_TRACE(std::to_string(room) + c->NameSwitch);
            ASSERT_GE(c->arrangmentObjects.size(), 5u);
            EXPECT_EQ(c->arrangmentObjects[0].price, 0);
            std::set<std::string> looks;
            for (const Elements& e : c->arrangmentObjects) {
                looks.insert(lookOf(e));
                EXPECT_FALSE(e.nameofElement.empty());
            }
            EXPECT_EQ(looks.size(), c->arrangmentObjects.size()) << "two items look the same";
        }
    }
}

TEST(Catalogue, ItemsGoWhereTheirCategorySays) {
    TestGame g;
    g.returningPlayer();
    auto& s = g.host->store();
    s.setInt("3bed", 2);    // the bunk bed on the bedroom's anchor
    s.setInt("5fur", 1);    // tiger stripes on both forms' fur
    s.setInt("5eyes", 2);   // star pupils
    s.setInt("5cloth", 3);  // overalls, drawn for each form
    s.setInt("5hats", 4);   // the beanie
    s.flush();
    ASSERT_TRUE(g.host->launch());
    g.frames(30);
    engine::Engine& e = g.engine();
    EXPECT_EQ(placedSprite(e.FindObject("Main:Rooms/Bedroom/Overview/Anchors/Bed")), "cat_bed2");
    EXPECT_EQ(placedSprite(e.FindObject("Main:Pet/Small/Body/Head/HatPoint")), "cat_hat4");
    auto* body = e.FindObject("Main:Pet/Small/Body")->GetComponent<engine::SpriteRenderer>();
    auto* bigBody = e.FindObject("Main:Pet/Big/Body")->GetComponent<engine::SpriteRenderer>();
    auto* head = e.FindObject("Main:Pet/Small/Body/Head/HeadShape")->GetComponent<engine::SpriteRenderer>();
    auto* pupil = e.FindObject("Main:Pet/Small/Body/Head/EyeL/PupilL")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(body->materialAt(0)->texture, "stripes");
    EXPECT_EQ(head->materialAt(0)->texture, "stripes");
    EXPECT_EQ(bigBody->materialAt(2)->texture, "stripes");
    EXPECT_EQ(body->materialAt(1)->texture, "cat_cloth3_small");
    EXPECT_EQ(bigBody->materialAt(0)->texture, "cat_cloth3_big");
    EXPECT_EQ(pupil->materialAt(0)->texture, "cat_eyes2");
}

TEST(Catalogue, TheMakeUpRoomBaresThePetAndKeepsTheStoredOutfit) {
    TestGame g;
    g.returningPlayer();
    auto& s = g.host->store();
    s.setInt("5hats", 2);
    s.setInt("5cloth", 1);
    s.setInt("5special", 0);
    s.flush();
    ASSERT_TRUE(g.host->launch());
    g.frames(30);
    engine::Engine& e = g.engine();
    engine::GameObject* hat = e.FindObject("Main:Pet/Small/Body/Head/HatPoint");
    auto* body = e.FindObject("Main:Pet/Small/Body")->GetComponent<engine::SpriteRenderer>();
    ASSERT_EQ(placedSprite(hat), "cat_hat2");
    ASSERT_EQ(body->materialAt(1)->texture, "cat_cloth1_small");

    RoomManager::instance->GoToCustom();
    g.frames(2);
    EXPECT_EQ(placedSprite(hat), "") << "the hat stays on in the studio";
    EXPECT_EQ(body->materialAt(1)->texture, "") << "the clothes stay on in the studio";
    EXPECT_EQ(s.getInt("5hats", -1), 2);
    EXPECT_EQ(s.getInt("5cloth", -1), 1);

    RoomManager::instance->GoToLiving();
    g.frames(2);
    EXPECT_EQ(placedSprite(hat), "cat_hat2");
    EXPECT_EQ(body->materialAt(1)->texture, "cat_cloth1_small");
}

TEST(Catalogue, GrantsFromRewardsAndPromotions) {
    TestGame g;
    g.returningPlayer();
    ASSERT_TRUE(g.host->launch());
    g.frames(30);
    auto& s = g.host->store();
    ArrangManager* a = ArrangManager::instance;
    InstatiateArrangItems* bed = InstatiateArrangItems::of(a->categoriesOf(3)[3]);
    InstatiateArrangItems* hats = InstatiateArrangItems::of(a->categoriesOf(5)[0]);
    InstatiateArrangItems* special = InstatiateArrangItems::of(a->categoriesOf(5)[6]);
    ASSERT_EQ(bed->NameSwitch, "bed");
    ASSERT_EQ(special->NameSwitch, "special");

    // A promotion's gift: owned, not worn.
    bed->GetOnlyWithoutSet(3);
    EXPECT_EQ(s.getInt("3bed3", 0), 1);
    EXPECT_EQ(s.getInt("3bed", 0), 0);
    EXPECT_EQ(bed->countitem, 0);

    // A level's reward: owned, stored and worn at once.
    hats->GetOnLevelAsset(2);
    g.frames(1);
    EXPECT_EQ(s.getInt("5hats2", 0), 1);
    EXPECT_EQ(s.getInt("5hats", 0), 2);
    EXPECT_EQ(placedSprite(g.engine().FindObject("Main:Pet/Small/Body/Head/HatPoint")), "cat_hat2");

    // The roulette's costume follows the outfit rule: the hat comes off, stored.
    special->SelectForRoullet(1, true);
    g.frames(1);
    EXPECT_EQ(s.getInt("5special", 0), 1);
    EXPECT_EQ(s.getInt("ISSPECIAL", 0), 1);
    EXPECT_EQ(s.getInt("5hats", -1), 0);
    EXPECT_EQ(special->TempSave, 0) << "the selection stored before the direct one";
    EXPECT_EQ(placedSprite(g.engine().FindObject("Main:Pet/Small/Body/SpecialPoint")), "cat_costume1_head");
}

TEST(Catalogue, AClothesRewardShownByTheCardsMovesOnAfterAFifthOfASecond) {
    TestGame g;
    g.returningPlayer();
    ASSERT_TRUE(g.host->launch());
    g.frames(30);
    InstatiateArrangItems* cloth = InstatiateArrangItems::of(ArrangManager::instance->categoriesOf(5)[5]);
    ASSERT_EQ(cloth->NameSwitch, "cloth");
    LevelManager::canDelay = true;
    cloth->SelectObjectDirect(2);
    EXPECT_FALSE(LevelManager::canDelay) << "the cards' request is taken";
    EXPECT_EQ(cloth->countitem, 0);
    g.frames(3);
    EXPECT_EQ(cloth->countitem, 0) << "not before 0.15 s";
    g.frames(10);
    EXPECT_EQ(cloth->countitem, 1);
    EXPECT_EQ(ArrangManager::instance->NameOfAsset->text, "T-shirt");
    EXPECT_EQ(g.host->store().getInt("5cloth", 0), 0) << "showing is not choosing";
}

// A face paint the player has is worn whichever way it was chosen (browsed forward, bought, won)
// and stays on after the make-up room and after a relaunch; a browsed one that is not chosen
// comes off again when the wardrobe closes.
TEST(Catalogue, AFacePaintIsWornHoweverItIsChosenAndStays) {
    auto paintOf = [](TestGame& g) {
        auto* head =
            g.engine().FindObject("Main:Pet/Small/Body/Head/HeadShape")->GetComponent<engine::SpriteRenderer>();
        return head->materialAt(1)->texture;
    };
    {
        TestGame g;
        g.returningPlayer();
        g.host->store().setInt("Coins", 500);
        g.host->store().flush();
        ASSERT_TRUE(g.host->launch());
        g.frames(30);
        InstatiateArrangItems* face = InstatiateArrangItems::of(ArrangManager::instance->categoriesOf(5)[4]);
        ASSERT_EQ(face->NameSwitch, "facemakeup");
        ASSERT_EQ(paintOf(g), "");

        RoomManager::instance->GoToClothRoom();
        g.frames(2);
        ArrangManager::instance->AddButtonFuncAsset("facemakeup");
        face->NextItem();
        EXPECT_EQ(paintOf(g), "cat_face1") << "browsed forward, it is tried on";
        face->BuyObject();
        g.frames(1);
        EXPECT_EQ(g.host->store().getInt("5facemakeup", 0), 1);
        EXPECT_EQ(paintOf(g), "cat_face1") << "bought, it is worn";
        face->NextItem();
        EXPECT_EQ(paintOf(g), "cat_face2");
        RoomManager::instance->ExitClothRoom();
        g.frames(2);
        EXPECT_EQ(paintOf(g), "cat_face1") << "the one tried on comes off, the one bought stays";

        RoomManager::instance->GoToCustom();
        g.frames(2);
        EXPECT_EQ(paintOf(g), "") << "the studio paints a bare face";
        RoomManager::instance->GoToLiving();
        g.frames(2);
        EXPECT_EQ(paintOf(g), "cat_face1") << "back on after the studio";

        face->GetOnLevelAsset(3);
        g.frames(1);
        EXPECT_EQ(paintOf(g), "cat_face3") << "a reward is worn at once";
    }
    TestGame g;
    g.returningPlayer();
    g.host->store().setInt("5facemakeup", 2);
    g.host->store().setInt("5facemakeup2", 1);
    g.host->store().flush();
    ASSERT_TRUE(g.host->launch());
    g.frames(30);
    EXPECT_EQ(paintOf(g), "cat_face2") << "worn again after a relaunch";
}

// Eyes and face paint go on both forms of the pet, so the grown-up one wears them too, tinted
// the same.
TEST(Catalogue, TheGrownUpPetWearsTheEyesAndTheFacePaint) {
    TestGame g;
    g.returningPlayer();
    auto& s = g.host->store();
    s.setInt("level", 6);
    s.setInt("BigChar", 1);
    s.setInt("5eyes", 3);
    s.setInt("5eyes3", 1);
    s.setInt("5facemakeup", 2);
    s.setInt("5facemakeup2", 1);
    s.setFloat("5facemakeupHUE", 0.25f);
    s.flush();
    ASSERT_TRUE(g.host->launch());
    g.frames(30);
    engine::Engine& e = g.engine();
    for (const char* form : {"Small", "Big"}) {
        SCOPED_TRACE(form);
        const std::string head = std::string("Main:Pet/") + form + "/Body/Head/";
        auto* shape = e.FindObject(head + "HeadShape")->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(shape->materialAt(1)->texture, "cat_face2");
        EXPECT_FLOAT_EQ(shape->materialAt(1)->hueShift, 0.25f);
        for (const char* eye : {"EyeR/PupilR", "EyeL/PupilL"}) {
            auto* pupil = e.FindObject(head + eye)->GetComponent<engine::SpriteRenderer>();
            EXPECT_EQ(pupil->materialAt(0)->texture, "cat_eyes3") << eye;
        }
    }
}
