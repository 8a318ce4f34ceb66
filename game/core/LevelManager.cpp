#include "game/core/LevelManager.h"

#include <string>

#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/ArrangManager.h"

using namespace engine;

void LevelManager::Awake() {
    if (!instance) instance = this;
}

void LevelManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LevelManager::Start() {
    if (ArrangManager::ISTUTORIAL) {
        PlayerPrefs::SetInt("level", 1);
        LevelCurrect = 1;
        PlayerPrefs::SetFloat("Xplvl", 0);
        PlayerPrefs::Save();
    } else {
        LevelCurrect = PlayerPrefs::GetInt("level", 1);
    }
    if (LevelText) LevelText->text = std::to_string(LevelCurrect);
    xp = PlayerPrefs::GetFloat("Xplvl", 0);
    if (LevelDisplay) LevelDisplay->fillAmount = std::min(1.f, xp / 100.f);
}

void LevelManager::AdXp(float value) {
    xp += value;
    // The birthday and the reward cards come with the level-up itself; until it starts, a due
    // level-up waits here with xp at 100 or more, as it does while its conditions fail.
    PlayerPrefs::SetFloat("Xplvl", xp);
    PlayerPrefs::Save();
    addit = true;
}

void LevelManager::Update() {
    if (!addit || !LevelDisplay) return;
    if (LevelDisplay->fillAmount < xp / 100.f - 0.01f) LevelDisplay->fillAmount += engine().time().deltaTime * 0.125f;
}

void LevelManager::Register(ClassBuilder<LevelManager>& b) {
    b.field("LevelText", &LevelManager::LevelText);
    b.field("LevelDisplay", &LevelManager::LevelDisplay);
    b.field("BirthDayRoom", &LevelManager::BirthDayRoom);
    b.field("LevelPanel", &LevelManager::LevelPanel);
    b.field("LevelUpPanel", &LevelManager::LevelUpPanel);
    b.field("LivingRoullete", &LevelManager::LivingRoullete);
    b.field("CardLiving", &LevelManager::CardLiving);
    b.field("addit", &LevelManager::addit);
    b.field("LevelToGrow", &LevelManager::LevelToGrow);
    b.field("giftCards", &LevelManager::giftCards);
    b.staticField("LevelCurrect", &LevelManager::LevelCurrect);
    b.staticField("xp", &LevelManager::xp);
    b.staticField("canDelay", &LevelManager::canDelay);
    b.op("AdXp", &LevelManager::AdXp);
    b.reset([] {
        instance = nullptr;
        LevelCurrect = 1;
        xp = 0;
        canDelay = false;
    });
}

ZUZU_REGISTER_COMPONENT(LevelManager)
