#include "game/core/KitchenHangryManager.h"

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

void KitchenHangryManager::Awake() {
    if (!instance) instance = this;
}

void KitchenHangryManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void KitchenHangryManager::Start() { value = MeterBar::startValue(keys::kKitchen, 0); }

void KitchenHangryManager::RefreshCalculate(float seconds) { MeterBar::decay(value, RemovePerSec, seconds, ValueText); }

void KitchenHangryManager::AddCalculate(float amount) {
    if (MeterBar::add(value, amount, MeterBar::Floor::None) == MeterBar::Gain::Added && !HouseState::tutorial)
        Experience::Earn(LevelPerSec * amount);
    MeterBar::showLabel(ValueText, value);
    PlayerPrefs::SetFloat(keys::kKitchen, value);
    RefreshCalculate(0);
}

void KitchenHangryManager::ShowTime(bool visible) { MeterBar::colourLabel(ValueText, visible); }

void KitchenHangryManager::SavePrefs() { MeterBar::save(keys::kKitchen, value); }

void KitchenHangryManager::Update() { MeterBar::step(ImageFill, value, engine().time().deltaTime); }

void KitchenHangryManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SavePrefs();
}

void KitchenHangryManager::OnApplicationQuit() { SavePrefs(); }

void KitchenHangryManager::Register(ClassBuilder<KitchenHangryManager>& b) {
    b.field("ImageFill", &KitchenHangryManager::ImageFill);
    b.field("ValueText", &KitchenHangryManager::ValueText);
    b.field("RemovePerSec", &KitchenHangryManager::RemovePerSec);
    b.field("LevelPerSec", &KitchenHangryManager::LevelPerSec);
    b.staticField("value", &KitchenHangryManager::value);
    b.op("RefreshCalculate", &KitchenHangryManager::RefreshCalculate);
    b.op("AddCalculate", &KitchenHangryManager::AddCalculate);
    b.op("ShowTime", &KitchenHangryManager::ShowTime);
    b.op("SavePrefs", &KitchenHangryManager::SavePrefs);
    b.reset([] {
        instance = nullptr;
        value = 0;
    });
}

ZUZU_REGISTER_COMPONENT(KitchenHangryManager)
