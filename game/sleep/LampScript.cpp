#include "game/sleep/LampScript.h"

#include "engine/components/AnimatorComponent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/PlayerPrefs.h"
#include "game/core/BedroomSleepManager.h"
#include "game/core/CharacterManager.h"
#include "game/core/TutorialManager.h"
#include "game/core/WcValueManager.h"
#include "game/home/ArrangManager.h"
#include "game/home/HomeKeys.h"
#include "game/home/RoomManager.h"

using namespace engine;

void LampScript::Start() {
    bool awake = !CharacterManager::Issleeping;
    if (ArrangManager::instance && ArrangManager::instance->OnOffLamp)
        ArrangManager::instance->OnOffLamp->SetActive(awake);
    if (LampImage) LampImage->SetActive(awake);
}

void LampScript::Click() {
    ArrangManager* arrang = ArrangManager::instance;
    if (!arrang || ArrangManager::CheckPanels()) return;
    bool closeUp =
        arrang->BedRoomSwitch.size() > 1 && arrang->BedRoomSwitch[1] && arrang->BedRoomSwitch[1]->activeInHierarchy();
    if (!closeUp) return;
    CharacterManager* pet = CharacterManager::instance;
    auto lit = [&](bool on) {
        if (LampImage) LampImage->SetActive(on);
        if (arrang->OnOffLamp) arrang->OnOffLamp->SetActive(on);
    };
    if (CharacterManager::Issleeping || BedroomSleepManager::value >= 99) {
        arrang->TurnLight(false);
        if (PlayerPrefs::GetInt(keys::kGoToToiletSleep, 0) == 0 && pet && pet->CharAnim &&
            pet->CharAnim->GetCurrentStateName(0) == "Sleep_Iddle")
            pet->PlayAnim("Wake_Up", 0.05f, 0);
        lit(true);
        if (ArrangManager::ISTUTORIAL) arrang->SkipTutorial();
    } else if (WcValueManager::value >= 20) {
        arrang->TurnLight(true);
        lit(false);
        if (pet) pet->PlayAnim("Sleep_Start", 0.05f, 0);
        PlayerPrefs::SetInt(keys::kGoToToiletSleep, 0);
        PlayerPrefs::Save();
        if (ArrangManager::ISTUTORIAL) {
            if (auto* tutorial = FirstInstance<TutorialManager>(engine())) tutorial->Step(9);
            if (BedroomSleepManager::instance) BedroomSleepManager::instance->AddCalculate(50);
        }
    }
    // With the toilet meter below 20 the pet will not go to sleep: nothing visible happens.
    if (!ArrangManager::ISTUTORIAL) arrang->SelectRoomButton(RoomManager::RoomCount);
}

void LampScript::Register(ClassBuilder<LampScript>& b) {
    b.field("LampImage", &LampScript::LampImage);
    b.op("Click", &LampScript::Click);
    b.reset([] { instance = nullptr; });
}

ZUZU_REGISTER_COMPONENT(LampScript)

namespace {
// The bedroom's light button tells the house; the lamp (shown or not) answers it.
const int kLightListener = ArrangManager::LightClicked.AddListener([] {
    if (auto* lamp = FirstInstance<LampScript>(Engine::current())) lamp->Click();
});
}  // namespace
