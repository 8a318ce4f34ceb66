#include "game/bath/ToiletManager.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "game/services/GameSounds.h"

using namespace engine;

void ToiletManager::Start() {
    gamesounds::click(UiSound::Confirm);
    // The screen's own camera takes over from any other scene's main camera.
    for (Component* c : engine().AllInstances("Camera"))
        if (c->gameObject()->tag == "MainCamera" && c->gameObject()->scene() != gameObject()->scene())
            c->setEnabled(false);
}

void ToiletManager::Update() {
    if (engine().input().backPressed()) Close();
}

// Start's camera changes are not undone here; the way back is a new load of the house.
void ToiletManager::Close() { engine().scenes().LoadScene("Main", LoadMode::Single); }

void ToiletManager::Register(ClassBuilder<ToiletManager>& b) { b.op("Close", &ToiletManager::Close); }

ZUZU_REGISTER_COMPONENT(ToiletManager)
