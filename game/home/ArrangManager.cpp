#include "game/home/ArrangManager.h"

#include "engine/scene/PlayerPrefs.h"

using namespace engine;

void ArrangManager::Awake() {
    if (!instance) instance = this;
    if (PlayerPrefs::GetInt("firstlaunchh", 0) != 0) {
        ISTUTORIAL = false;
        if (SkipTutorialButton) SkipTutorialButton->SetActive(false);
    } else {
        ISTUTORIAL = true;
        if (SkipTutorialButton) SkipTutorialButton->SetActive(true);
        PlayerPrefs::SetInt("IsDirty", 0);
        PlayerPrefs::Save();
    }
}

void ArrangManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ArrangManager::Register(ClassBuilder<ArrangManager>& b) {
    b.field("ColorForText", &ArrangManager::ColorForText);
    b.field("SkipTutorialButton", &ArrangManager::SkipTutorialButton);
    b.staticField("ISTUTORIAL", &ArrangManager::ISTUTORIAL);
    b.staticField("timetoreset", &ArrangManager::timetoreset);
    b.staticField("IsPlayInside", &ArrangManager::IsPlayInside);
    b.reset([] {
        instance = nullptr;
        ISTUTORIAL = false;
        timetoreset = 0;
        IsPlayInside = false;
    });
}

ZUZU_REGISTER_COMPONENT(ArrangManager)
