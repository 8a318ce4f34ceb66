#include "game/core/BedroomSleepManager.h"

#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CoreKeys.h"
#include "game/core/Experience.h"
#include "game/core/HouseState.h"
#include "game/core/MeterBar.h"
#include "game/services/StoredRange.h"

using namespace engine;

void BedroomSleepManager::Awake() {
    if (!instance) instance = this;
}

void BedroomSleepManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BedroomSleepManager::Start() { value = MeterBar::startValue(keys::kSleep, 50); }

void BedroomSleepManager::RefreshCalculate(float seconds) { MeterBar::decay(value, RemovePerSec, seconds, ValueText); }

void BedroomSleepManager::AddCalculate(float amount) {
    // Unlike the other meters, sleep grants experience in the tutorial too.
    if (MeterBar::add(value, amount, MeterBar::Floor::None) == MeterBar::Gain::Added)
        Experience::Earn(LevelPerSec * amount);
    MeterBar::showLabel(ValueText, value);
    PlayerPrefs::SetFloat(keys::kSleep, value);
    RefreshCalculate(0);
}

void BedroomSleepManager::AddPerSecs(float seconds) {
    float gain = AddPerSec * seconds;
    if (value + gain >= 100) {
        // Exactly full grants nothing here, where a call of AddCalculate would.
        value = 100;
    } else if (MeterBar::add(value, gain, MeterBar::Floor::Zero) == MeterBar::Gain::Added) {
        // (A negative time, asked for by name, must not drive the meter out of its range.)
        Experience::Earn(LevelPerSec * gain);
    }
    MeterBar::showLabel(ValueText, value);
}

void BedroomSleepManager::ShowTime(bool visible) { MeterBar::colourLabel(ValueText, visible); }

void BedroomSleepManager::SavePrefs() { MeterBar::save(keys::kSleep, value); }

void BedroomSleepManager::Update() { MeterBar::step(ImageFill, value, engine().time().deltaTime); }

void BedroomSleepManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SavePrefs();
}

void BedroomSleepManager::OnApplicationQuit() { SavePrefs(); }

void BedroomSleepManager::Register(ClassBuilder<BedroomSleepManager>& b) {
    b.field("ImageFill", &BedroomSleepManager::ImageFill);
    b.field("ValueText", &BedroomSleepManager::ValueText);
    b.field("RemovePerSec", &BedroomSleepManager::RemovePerSec);
    b.field("LevelPerSec", &BedroomSleepManager::LevelPerSec);
    b.field("AddPerSec", &BedroomSleepManager::AddPerSec);
    b.staticField("value", &BedroomSleepManager::value);
    b.op("RefreshCalculate", &BedroomSleepManager::RefreshCalculate);
    b.op("AddCalculate", &BedroomSleepManager::AddCalculate);
    b.op("ShowTime", &BedroomSleepManager::ShowTime);
    b.op("SavePrefs", &BedroomSleepManager::SavePrefs);
    b.op("AddPerSecs", &BedroomSleepManager::AddPerSecs);
    b.reset([] {
        instance = nullptr;
        value = 0;
    });
}

ZUZU_REGISTER_COMPONENT(BedroomSleepManager)
