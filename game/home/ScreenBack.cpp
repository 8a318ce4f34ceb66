#include "game/home/ScreenBack.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "game/home/ArrangManager.h"
#include "game/services/GameSounds.h"

void ScreenBack::Update() {
    // Only the screen on top answers the back key: a shop opened over this screen closes first.
    if (engine().input().backPressed() && engine().scenes().topScene() == gameObject()->scene()) Back();
}

void ScreenBack::Back() {
    gamesounds::click(UiSound::Click);
    auto& scenes = engine().scenes();
    if (overlay) {
        scenes.UnloadScene(gameObject()->scene()->name());
        // Over the bath or the sink the house's HUD stays put away: those screens bring it back.
        bool careScreen = scenes.IsLoaded("BathRoom") || scenes.IsLoaded("SinkRoom");
        if (!careScreen && ArrangManager::instance && ArrangManager::instance->HUD)
            ArrangManager::instance->HUD->SetActive(true);
    } else {
        scenes.LoadScene(returnScene, engine::LoadMode::Single);
    }
}

void ScreenBack::Register(engine::ClassBuilder<ScreenBack>& b) {
    b.field("overlay", &ScreenBack::overlay);
    b.field("returnScene", &ScreenBack::returnScene);
    b.op("Back", &ScreenBack::Back);
}

ZUZU_REGISTER_COMPONENT(ScreenBack)
