#include "game/minigames/chillyski/ChillySkiPlayer.h"

#include <string>

#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/minigames/chillyski/ChillySkiMain.h"

using namespace engine;

void ChillySkiPlayer::Start() {
    if (!mainScript)
        if (Camera* cam = Camera::main()) mainScript = cam->GetComponent<ChillySkiMain>();
}

void ChillySkiPlayer::OnTriggerEnter(GameObject* other) {
    if (!other || !mainScript) return;
    // Only a live run meets the slope: a stopped skier at the top, or one under the offer,
    // touches nothing that counts.
    if (!ChillySkiMain::gameOn) return;
    const std::string& name = other->name;
    if (name == "Diamond") {
        other->SetActive(false);
    } else if (name == "LeftWall" || name == "RightWall" || name == "Death") {
        lastContact = name;
        mainScript->PlayEffect(mainScript->collisionSound);
        mainScript->GameOver();
    } else if (name == "Border") {
        ++mainScript->score;
        ++mainScript->closePasses;
        mainScript->PlayEffect(mainScript->bonusPoint);
        if (mainScript->scoreDisplay) mainScript->scoreDisplay->text = std::to_string(mainScript->score);
        if (GameObject* fx = engine().Instantiate(bonusTemplate, mainScript->bonusPrefGO))
            fx->setWorldPosition(other->worldPosition());
    }
}

void ChillySkiPlayer::Register(ClassBuilder<ChillySkiPlayer>& b) {
    b.field("mainScript", &ChillySkiPlayer::mainScript);
    b.field("bonusTemplate", &ChillySkiPlayer::bonusTemplate);
    b.field("lastContact", &ChillySkiPlayer::lastContact);
}

ZUZU_REGISTER_COMPONENT(ChillySkiPlayer)
