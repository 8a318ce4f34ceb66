#include "game/core/HappinesManager.h"

#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CoreKeys.h"
#include "game/core/Experience.h"
#include "game/core/HouseState.h"
#include "game/core/MeterBar.h"
#include "game/core/TutorialManager.h"
#include "game/services/StoredRange.h"

using namespace engine;

void HappinesManager::Awake() {
    if (!instance) instance = this;
}

// Only the registered instance clears the pointer, so destroying a duplicate leaves the first one
// in place.
void HappinesManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void HappinesManager::Start() { value = MeterBar::startValue(keys::kHappy, 0); }

void HappinesManager::RefreshCalculate(float seconds) { MeterBar::decay(value, RemovePerSec, seconds, ValueText); }

void HappinesManager::AddCalculate(float amount) {
    if (MeterBar::add(value, amount, MeterBar::Floor::None) == MeterBar::Gain::Full) {
        if (HouseState::tutorial && !click) {
            if (TutorialManager::instance) TutorialManager::instance->Step(2);
            click = true;
        }
    } else if (!HouseState::tutorial) {
        Experience::Earn(LevelPerSec * amount);
    }
    MeterBar::showLabel(ValueText, value);
    PlayerPrefs::SetFloat(keys::kHappy, value);
    RefreshCalculate(0);
}

void HappinesManager::ShowTime(bool visible) { MeterBar::colourLabel(ValueText, visible); }

void HappinesManager::SavePrefs() { MeterBar::save(keys::kHappy, value); }

// Moves only the bar; the value itself drains through RefreshCalculate.
void HappinesManager::Update() { MeterBar::step(ImageFill, value, engine().time().deltaTime); }

void HappinesManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SavePrefs();
}

void HappinesManager::OnApplicationQuit() { SavePrefs(); }

void HappinesManager::Register(ClassBuilder<HappinesManager>& b) {
    b.field("ImageFill", &HappinesManager::ImageFill);
    b.field("ValueText", &HappinesManager::ValueText);
    b.field("RemovePerSec", &HappinesManager::RemovePerSec);
    b.field("LevelPerSec", &HappinesManager::LevelPerSec);
    b.field("click", &HappinesManager::click);
    b.staticField("value", &HappinesManager::value);
    b.op("RefreshCalculate", &HappinesManager::RefreshCalculate);
    b.op("AddCalculate", &HappinesManager::AddCalculate);
    b.op("ShowTime", &HappinesManager::ShowTime);
    b.op("SavePrefs", &HappinesManager::SavePrefs);
    // Statics outlive the component, so they are put back to their initial values here.
    b.reset([] {
        instance = nullptr;
        value = 0;
    });
}

ZUZU_REGISTER_COMPONENT(HappinesManager)
