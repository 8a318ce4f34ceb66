#include "game/hub/GameScreen.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Scene.h"
#include "game/services/GameSounds.h"
#include "game/text/tx_LOC.h"

using namespace engine;

namespace {
constexpr UiSound kSoundClick = UiSound::Click;
}

void GameScreen::Start() { engine().scenes().LoadScene(kFrameScene, LoadMode::Additive); }

void GameScreen::Update() {
    auto& scenes = engine().scenes();
    if (!titled_) {
        if (Scene* frame = scenes.GetScene(kFrameScene))
            if (GameObject* t = frame->Find("Canvas/Panel/Title")) {
                if (auto* loc = t->GetComponent<tx_LOC>()) {
                    loc->STRING = title;
                    loc->Refresh();
                }
                titled_ = true;
            }
    }
    // The frame is the scene on top; a shop over it would take the key first.
    Scene* top = scenes.topScene();
    if (engine().input().backPressed() && top && (top == gameObject()->scene() || top->name() == kFrameScene)) Back();
}

void GameScreen::Back() {
    if (leaving_) return;
    leaving_ = true;
    gamesounds::click(kSoundClick);
    engine().scenes().LoadSceneAsync("MiniGames", LoadMode::Single);
}

void GameScreen::Register(ClassBuilder<GameScreen>& b) {
    b.field("title", &GameScreen::title);
    b.op("Back", &GameScreen::Back);
}

ZUZU_REGISTER_COMPONENT(GameScreen)
