#include "game/core/CharacterManager.h"

#include "engine/scene/PlayerPrefs.h"

using namespace engine;

void CharacterManager::Awake() {
    if (!instance) instance = this;
    Issleeping = PlayerPrefs::GetInt("issleep", 0) != 0;
    BigChar = PlayerPrefs::GetInt("BigChar", 0) != 0;
}

void CharacterManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CharacterManager::FoodLeftED(bool show) {
    for (GameObject* o : foodleftovers)
        if (o) o->SetActive(show);
}

bool CharacterManager::FoodLeftCheck() {
    for (GameObject* o : foodleftovers)
        if (o && o->activeSelf()) return true;
    return false;
}

void CharacterManager::Register(ClassBuilder<CharacterManager>& b) {
    b.field("foodleftovers", &CharacterManager::foodleftovers);
    b.field("BigChar", &CharacterManager::BigChar);
    b.field("dirtAlpha", &CharacterManager::dirtAlpha);
    b.staticField("Issleeping", &CharacterManager::Issleeping);
    b.staticField("IsFalled", &CharacterManager::IsFalled);
    b.staticField("FREEZE", &CharacterManager::FREEZE);
    b.op("FoodLeftED", &CharacterManager::FoodLeftED);
    b.op("FoodLeftCheck", &CharacterManager::FoodLeftCheck);
    b.reset([] {
        instance = nullptr;
        Issleeping = false;
        IsFalled = false;
        FREEZE = false;
    });
}

ZUZU_REGISTER_COMPONENT(CharacterManager)
