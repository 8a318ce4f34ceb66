#include "game/core/BeautyValueManager.h"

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

void BeautyValueManager::Awake() {
    if (!instance) instance = this;
}

void BeautyValueManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BeautyValueManager::Start() { value = MeterBar::startValue(keys::kBeauty, 0); }

void BeautyValueManager::RefreshCalculate(float seconds) {
    // From the stored value, not the one in memory.
    value = MeterBar::startValue(keys::kBeauty, 0);
    MeterBar::decay(value, RemovePerSec, seconds, ValueText);
}

void BeautyValueManager::AddCalculate(float amount) {
    if (MeterBar::add(value, amount, MeterBar::Floor::Zero) == MeterBar::Gain::Added)
        Experience::Earn(LevelPerSec * amount);
    MeterBar::showLabel(ValueText, value);
    save();
}

void BeautyValueManager::ShowTime(bool visible) { MeterBar::colourLabel(ValueText, visible); }

void BeautyValueManager::save() { MeterBar::save(keys::kBeauty, value); }

void BeautyValueManager::Update() { MeterBar::step(ImageFill, value, engine().time().deltaTime); }

void BeautyValueManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) save();
}

void BeautyValueManager::OnApplicationQuit() { save(); }

void BeautyValueManager::Register(ClassBuilder<BeautyValueManager>& b) {
    b.field("ImageFill", &BeautyValueManager::ImageFill);
    b.field("ValueText", &BeautyValueManager::ValueText);
    b.field("RemovePerSec", &BeautyValueManager::RemovePerSec);
    b.field("LevelPerSec", &BeautyValueManager::LevelPerSec);
    b.staticField("value", &BeautyValueManager::value);
    b.op("RefreshCalculate", &BeautyValueManager::RefreshCalculate);
    b.op("AddCalculate", &BeautyValueManager::AddCalculate);
    b.op("ShowTime", &BeautyValueManager::ShowTime);
    // The value is static and outlives the component, so it has to be reset along with the
    // pointer.
    b.reset([] {
        instance = nullptr;
        value = 0;
    });
}

ZUZU_REGISTER_COMPONENT(BeautyValueManager)
