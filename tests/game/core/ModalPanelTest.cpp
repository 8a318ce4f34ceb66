// Which objects of the house count as an open panel is the scene's to say: every object marked
// with ModalPanel holds the house still while it shows, and nothing else does. The panels the
// house's managers refer to are all marked, so none of them is forgotten.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/ModalPanel.h"
#include "game/home/ArrangManager.h"
#include "game/home/RoomManager.h"
#include "game/levels/LevelManager.h"
#include "tests/support/TestGame.h"

namespace {

struct ModalHouse : TestGame {
    ModalHouse() {
        returningPlayer();
        host->launch();
        frames(30);
    }
};

}  // namespace

TEST(ModalPanels, EachMarkedPanelHoldsTheHouseWhileItShows) {
    ModalHouse h;
    ASSERT_FALSE(ArrangManager::CheckPanels()) << "a panel is open at the start";
    std::vector<engine::Component*> panels = h.engine().AllInstances("ModalPanel");
    ASSERT_GE(panels.size(), 7u);
    for (engine::Component* p : panels) {
        engine::GameObject* o = p->gameObject();
        SCOPED_TRACE(o->path());
        o->SetActive(true);
        EXPECT_TRUE(ArrangManager::CheckPanels());
        o->SetActive(false);
        EXPECT_FALSE(ArrangManager::CheckPanels());
    }
    // An unmarked object that shows (the toilet sign) is not a panel.
    ASSERT_NE(ArrangManager::instance->WCSign, nullptr);
    ArrangManager::instance->WCSign->SetActive(true);
    EXPECT_FALSE(ArrangManager::CheckPanels());
    ArrangManager::instance->WCSign->SetActive(false);
}

TEST(ModalPanels, ThePanelsTheManagersReferToAreMarked) {
    ModalHouse h;
    ArrangManager* a = ArrangManager::instance;
    LevelManager* l = LevelManager::instance;
    RoomManager* r = RoomManager::instance;
    ASSERT_TRUE(a && l && r);
    std::vector<std::pair<const char*, engine::GameObject*>> referred = {
        {"ArrangManager.SettingsPanel", a->SettingsPanel},
        {"ArrangManager.ExitMen", a->ExitMen},
        {"ArrangManager.Supermarket", a->Supermarket},
        {"ArrangManager.RatePanel", a->RatePanel},
        {"ArrangManager.DailyRewardPanel", a->DailyRewardPanel},
        {"ArrangManager.GiftRoulletePanel", a->GiftRoulletePanel},
        {"ArrangManager.NoVideoPanel", a->NoVideoPanel},
        {"ArrangManager.PreviewPicture", a->PreviewPicture},
        {"LevelManager.LevelPanel", l->LevelPanel},
        {"LevelManager.LevelUpPanel", l->LevelUpPanel},
        {"LevelManager.LivingRoullete", l->LivingRoullete},
        {"LevelManager.CardLiving", l->CardLiving},
        {"RoomManager.PromoPanel", r->PromoPanel},
    };
    // The arrangement overlays of rooms 0–3 are panels; the make-up room's is not.
    for (size_t i = 0; i < a->ArrangCanvas.size() && i < 4; ++i)
        referred.push_back({"ArrangManager.ArrangCanvas", a->ArrangCanvas[i]});
    int set = 0;
    for (const auto& [field, object] : referred) {
        if (!object) continue;  // a panel this build does not have
        ++set;
        EXPECT_NE(object->GetComponent<ModalPanel>(), nullptr)
            << field << " (" << object->path() << ") is not marked ModalPanel";
    }
    EXPECT_GE(set, 7);
}
