#include "game/home/ScreenBack.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "game/core/GameSounds.h"
#include "game/home/ArrangManager.h"
#include "game/home/OpenBath.h"

void ScreenBack::Update() {
    // Only the screen on top answers the back key: a shop opened over this screen closes first.
    if (engine().input().backPressed() && engine().scenes().topScene() == gameObject()->scene()) Back();
}

void ScreenBack::Back() {
    gamesounds::click(0);
    auto& scenes = engine().scenes();
    if (overlay) {
        // The bath's own close releases its door's one-at-a-time guard; this stand-in of the bath
        // must do the same, or the bath could be opened only once per run.
        if (gameObject()->scene()->name() == "BathRoom") OpenBath::click = false;
        scenes.UnloadScene(gameObject()->scene()->name());
        if (ArrangManager::instance && ArrangManager::instance->HUD) ArrangManager::instance->HUD->SetActive(true);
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
