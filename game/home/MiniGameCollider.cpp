#include "game/home/MiniGameCollider.h"

#include "engine/scene/Engine.h"
#include "game/home/ArrangManager.h"
#include "game/services/GameSounds.h"

void MiniGameCollider::Click() {
    if (ArrangManager::ISTUTORIAL) return;
    if (!ArrangManager::CheckPanels() && !click) {
        gamesounds::click(UiSound::Confirm);
        engine().scenes().LoadScene("MiniGames", engine::LoadMode::Single);
        click = true;
    }
    CancelInvoke("ClearClick");
    Invoke("ClearClick", 0.5f);
}

void MiniGameCollider::Register(engine::ClassBuilder<MiniGameCollider>& b) {
    b.field("click", &MiniGameCollider::click);
    b.op("Click", &MiniGameCollider::Click);
    b.op("ClearClick", &MiniGameCollider::ClearClick);
}

ZUZU_REGISTER_COMPONENT(MiniGameCollider)
