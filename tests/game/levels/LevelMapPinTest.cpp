// The pet's pin on the level map stands on the current marker and hides no other level's number,
// at every level of the map (the markers zig-zag, so the one two steps on sits right above): it
// is drawn under the markers and clear of their numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIRect.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelSceneManager.h"
#include "tests/support/TestGame.h"

namespace {

// Does the rectangle touch the disc drawn in `marker`? The markers' art is a disc of radius 70
// (with its base 6 lower) in a 200 × 200 frame.
bool touchesDisc(const engine::Rect& r, const engine::Rect& marker) {
    float cx = marker.x + marker.w / 2, cy = marker.y + marker.h / 2 + marker.h * 0.015f;
    float radius = std::min(marker.w, marker.h) * 0.36f;
    float nx = std::clamp(cx, r.x, r.x + r.w), ny = std::clamp(cy, r.y, r.y + r.h);
    return std::hypot(nx - cx, ny - cy) < radius;
}

TEST(LevelMapPin, HidesNoOtherLevelsNumberAtAnyLevel) {
    for (int level = 1; level <= 12; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        TestGame g;
        g.returningPlayer(1);
        g.host->store().setInt("level", level);
        g.host->store().setFloat("Xplvl", 10);
        g.host->store().flush();
        ASSERT_TRUE(g.host->launch());
        g.frames(10);
        LevelManager::instance->OpenMap();
        g.frames(3);
        auto* map = dynamic_cast<LevelSceneManager*>(g.engine().FirstInstance("LevelSceneManager"));
        ASSERT_NE(map, nullptr);
        engine::GameObject* pin = g.engine().FindObject("Level:Canvas/Pet/Pin");
        ASSERT_NE(pin, nullptr);
        engine::Rect pinRect = engine::canvasRectOf(pin);
        int current = LevelSceneManager::markerIndex(level, static_cast<int>(map->levels.size()));
        engine::GameObject* canvas = g.engine().FindObject("Level:Canvas");
        auto childIndex = [&](const char* name) {
            const auto& kids = canvas->children();
            for (size_t k = 0; k < kids.size(); ++k)
                if (kids[k]->name == name) return static_cast<int>(k);
            return -1;
        };
        EXPECT_LT(childIndex("Pet"), childIndex("Markers")) << "the pin is drawn over the markers";
        for (size_t i = 0; i < map->levels.size(); ++i) {
            if (static_cast<int>(i) == current) continue;
            engine::GameObject* number =
                map->levels[i]->children().empty() ? nullptr : map->levels[i]->children().front().get();
            ASSERT_NE(number, nullptr);
            EXPECT_FALSE(touchesDisc(pinRect, engine::canvasRectOf(number)))
                << "the pin reaches the number of marker " << i + 1;
        }
        // It still points at its own marker: its tip reaches the marker's disc.
        EXPECT_TRUE(touchesDisc(pinRect, engine::canvasRectOf(map->levels[current])));
    }
}

}  // namespace
