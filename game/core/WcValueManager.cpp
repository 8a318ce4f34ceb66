#include "game/core/WcValueManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/CharacterManager.h"
#include "game/core/CoreKeys.h"
#include "game/core/Experience.h"
#include "game/core/HouseState.h"
#include "game/core/MeterBar.h"
#include "game/services/StoredRange.h"

using namespace engine;

void WcValueManager::Awake() {
    if (!instance) instance = this;
}

void WcValueManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void WcValueManager::Start() { value = MeterBar::startValue(keys::kWc, 0); }

void WcValueManager::RefreshCalculate(float seconds) {
    MeterBar::decay(value, RemovePerSec, seconds, ValueText);
    reapplyFlags();
}

void WcValueManager::AddPerSecValue(float seconds) {
    value = std::min(100.f, value + AddPerSec * seconds);
    MeterBar::showLabel(ValueText, value);
    reapplyFlags();
}

void WcValueManager::reapplyFlags() {
    // Runs every frame; the store marks nothing dirty when a flag keeps its value, so the
    // flushes below write nothing while nothing changes.
    IsDirtyBool(PlayerPrefs::GetInt(keys::kIsDirty, 0) != 0);
    if (!HouseState::cleaningTeeth) BrushTeethBool(PlayerPrefs::GetInt(keys::kIsBrushTeeth, 0) != 0);
}

void WcValueManager::AddCalculate(float amount) {
    if (MeterBar::add(value, amount, MeterBar::Floor::Zero) == MeterBar::Gain::Added)
        Experience::Earn(HouseState::tutorial ? 10.f : LevelPerSec * amount);
    MeterBar::save(keys::kWc, value);
    RefreshCalculate(0);
    MeterBar::showLabel(ValueText, value);
}

void WcValueManager::ShowTime(bool visible) { MeterBar::colourLabel(ValueText, visible); }

void WcValueManager::SavePrefs() {
    AddCalculate(0);
    MeterBar::save(keys::kWc, value);
}

void WcValueManager::IsDirtyBool(bool dirty) {
    IsDirty = dirty;
    PlayerPrefs::SetInt(keys::kIsDirty, dirty ? 1 : 0);
    PlayerPrefs::Save();
}

void WcValueManager::BrushTeethBool(bool clean) {
    isBrushTeeth = clean;
    PlayerPrefs::SetInt(keys::kIsBrushTeeth, clean ? 1 : 0);
    if (CharacterManager::instance) CharacterManager::instance->FoodLeftED(!clean);
    PlayerPrefs::Save();
}

void WcValueManager::EatFoodRemove(int amount) { AddCalculate(static_cast<float>(-amount)); }

void WcValueManager::Update() {
    float dt = engine().time().deltaTime;
    MeterBar::step(ImageFill, value, dt);
    // The dirt overlay fades in or out over about a second.
    float t = std::min(1.f, std::max(0.f, 4 * dt));
    if (PlayerPrefs::GetInt(keys::kIsDirty, 0) == 1) {
        // Each frame closes the share t of the remaining gap: at dt = 0.05, t is 0.2, so 0 goes to
        // 0.2, then to 0.36. From a quarter of a second per frame on, t is 1 and the overlay jumps
        // to its target.
        if (newvalueofDirt <= 1) newvalueofDirt += (1 - newvalueofDirt) * t;
    } else if (newvalueofDirt >= 0) {
        newvalueofDirt += (0 - newvalueofDirt) * t;
    }
    if (CharacterManager::instance) CharacterManager::instance->SetDirtAlpha(newvalueofDirt);
}

void WcValueManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SavePrefs();
}

void WcValueManager::OnApplicationQuit() { SavePrefs(); }

void WcValueManager::Register(ClassBuilder<WcValueManager>& b) {
    b.field("ImageFill", &WcValueManager::ImageFill);
    b.field("ValueText", &WcValueManager::ValueText);
    b.field("RemovePerSec", &WcValueManager::RemovePerSec);
    b.field("AddPerSec", &WcValueManager::AddPerSec);
    b.field("LevelPerSec", &WcValueManager::LevelPerSec);
    b.field("newvalueofDirt", &WcValueManager::newvalueofDirt);
    b.staticField("value", &WcValueManager::value);
    b.staticField("isBrushTeeth", &WcValueManager::isBrushTeeth);
    b.staticField("IsDirty", &WcValueManager::IsDirty);
    b.op("RefreshCalculate", &WcValueManager::RefreshCalculate);
    b.op("AddCalculate", &WcValueManager::AddCalculate);
    b.op("AddPerSecValue", &WcValueManager::AddPerSecValue);
    b.op("ShowTime", &WcValueManager::ShowTime);
    b.op("SavePrefs", &WcValueManager::SavePrefs);
    b.op("IsDirtyBool", &WcValueManager::IsDirtyBool);
    b.op("BrushTeethBool", &WcValueManager::BrushTeethBool);
    b.op("EatFoodRemove", &WcValueManager::EatFoodRemove);
    // Statics outlive the component, so they go back to their defaults here; a new static needs
    // its own line.
    b.reset([] {
        instance = nullptr;
        value = 0;
        isBrushTeeth = false;
        IsDirty = false;
    });
}

ZUZU_REGISTER_COMPONENT(WcValueManager)
